#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace tavrolex {

// Word classes of a Russian word form, as a set of bits: a form the endings cannot settle
// (сила, пришла) has several. There is no Russian morphological dictionary to ask, so the guess
// comes from endings and short lists of exceptions; it errs toward "could be several".
enum RussianClass : unsigned {
    kRuNoun = 1u << 0,
    kRuAdjective = 1u << 1,    // short forms too: свят, готов
    kRuParticiple = 1u << 2,   // full forms: делающий, сделавший, посланный
    kRuShort = 1u << 3,        // short participles and words of state, which say what a verb says: послан, можно
    kRuPronoun = 1u << 4,
    kRuNumeral = 1u << 5,
    kRuVerb = 1u << 6,         // finite forms and the imperative
    kRuInfinitive = 1u << 7,
    kRuGerund = 1u << 8,       // сделав, отвечая
    kRuAdverb = 1u << 9,
    kRuFunction = 1u << 10,    // prepositions, conjunctions, particles
    kRuAnyClass = (1u << 11) - 1,
};

// The classes a lower-case word form (ё written е) may have; kRuAnyClass when nothing tells.
unsigned GuessRussianClasses(std::string_view lower);

// Settles a word the endings leave as verb or noun (страдала, могила; пришли, земли) by the
// other forms of it that the text has: an infinitive or gerund of the same stem (страдать) says
// verb, a case ending on the same base (могилу, могиле) says noun. `known` tells whether the text
// has a form.
unsigned RefineByOtherForms(std::string_view lower, unsigned classes,
                            const std::function<bool(std::string_view)>& known);

// A word of the closed classes (prepositions, conjunctions, particles, pronouns, pronominal
// adverbs: тогда, там, того), which a rare Greek noun, verb or adjective never renders.
bool IsClosedClassRussian(std::string_view lower);

// The gerund of a finite verb form, built by the regular patterns only; "" where they do not
// settle it. A perfective gerund comes from the past (услышал "услышав", наклонился
// "наклонившись"), an imperfective one from the present (говорит "говоря", знает "зная") or
// from a regular past (размышлял "размышляя", просил "прося").
std::string GerundOf(std::string_view lowerFinite, bool perfective);

// The Greek morphology code's part of speech, and which Russian classes may render it: a noun
// never a finite verb, a finite verb never a noun or a conjunction, and so on. `substantive`
// tells that the Greek participle stands with an article (ὁ σπείρων, "сеятель"), so a noun may
// render it.
unsigned RussianClassesFor(std::string_view morph, bool substantive);

// The classes that render a Greek word of this code most plainly: a noun by a noun, a finite verb
// by a finite verb, a participle by a participle or gerund.
unsigned PreferredRussianClassesFor(std::string_view morph, bool substantive);

// How plainly a Russian word of these classes renders a Greek word of this code: 1 for a preferred
// class, less for a class that renders it in other turns of phrase (a participle by an
// adjective: спокойными), least for one that only may.
double ClassFit(std::string_view morph, bool substantive, unsigned classes);

// Whether a Russian verb form may say a Greek verb of this code: a Greek plural no Russian past
// singular (ἐθερμαίνοντο is "грелись", not "грелся"), a present passive participle no active
// gerund (πιπρασκομένων is not "продавая"). Other words agree.
bool VerbFormAgrees(std::string_view morph, std::string_view lower, unsigned classes);

// Whether a Greek word of this code may take a Russian word of these classes.
inline bool ClassesAgree(std::string_view morph, bool substantive, unsigned classes) {
    return (RussianClassesFor(morph, substantive) & classes) != 0;
}

}  // namespace tavrolex
