// Fallbacks: a gloss for every word, the verse's own words first, the English gloss last.
// - A word with chosen words is glossed by them (aligned); the article stays empty; a function
//   word whose verse shows none of its accepted renderings gets its usual rendering for its code
//   (a preposition's code carries the case it governs), or the phrase its preposition begins says
//   (ἐκ δεξιῶν "по").
// - A word of the verse nothing else took that renders the lemma elsewhere (same stem: задремали,
//   дремлет), that both word tables favour, or, for a rare lemma, that the dictionary gives for its
//   English gloss (lemma in verse); a participle looks for a participle or gerund first.
// - For a rare lemma, the fitting word in its place among its neighbours; for any other noun, verb,
//   adjective or adverb not negative in itself, an unclaimed word of its preferred class in the very
//   gap its neighbours leave (εὐλογίας "красноречием") (verse gap).
// - The lemma's usual rendering, by its code, then by what of the code Russian shows, then its
//   voice and mood, its voice, the lemma; only renderings of a fitting class, no auxiliary alone,
//   for an active verb no reflexive one (ἀνελάβετε is not "вознесся"), for a participle a
//   participle or gerund first; written as the verse writes that word (a pronoun of reverence only
//   where the verse has one) (lemma default).
// - A fitting unclaimed word in its place, of any class for a content word; a name spelled in
//   Russian letters; the dictionary's first word for the English gloss; the English gloss.
// - A participle glossed by a finite verb alone (λέγων "сказал") takes a participle or gerund of the
//   verse that renders the lemma, else the gerund of that verb, with its negation (the Russian
//   dictionary's own gerund of the verb, закричали "закричав"; else by the regular patterns,
//   услышала: ἀκούσασα "услышав", the Greek tense giving the aspect; for a passive only of a
//   reflexive verb), else the lemma's usual participle or gerund. So does a participle whose usual
//   rendering is a finite verb.
// - Senses the source's English tells: ὅτι before direct speech ":", a causal one "потому что";
//   ἐγένετο "it came to pass" "было" (GlossFunctionWords.h).
#include "GlossFallbacks.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "GlossForms.h"
#include "GlossLinking.h"
#include "GlossNames.h"
#include "GlossPhrases.h"
#include "GlossPlaces.h"
#include "GlossWords.h"
#include "RussianWordClass.h"

namespace tavrolex {
namespace {

constexpr double kMaxPlaceDistance = 4;
constexpr double kGapPlace = 1;  // tokens: the very place the neighbours leave
constexpr double kMinFormShare = 0.05;
// A usual rendering rests on more than one verse: one verse's misalignment must not become another
// verse's gloss.
constexpr int kMinVerses = 2;

// The lemma's usual rendering, from the most particular key to the least: its code, what of
// the code Russian shows, its voice and mood, the lemma. Only renderings that fit the word's
// class count, and for a participle a participle or gerund rendering goes first.
const std::string* UsualRendering(const GlossState& s, const std::vector<GlossWordInput>& words, size_t w) {
    const auto& word = words[w];
    const bool substantive = IsSubstantive(words, w);
    const bool name = IsCapitalisedLemma(word.lemma);
    const std::string translit = TransliterateGreek(word.lemma);
    auto fits = [&](const std::string& display) {
        if (name) return LowerRussian(display) != display || NameMatch(translit, LowerRussian(display), false) > 0;
        return s.Entry(word) || (RenderingAgrees(word.morph, substantive, display) && !s.AuxiliaryOnly(word, display));
    };
    auto participle = [&](const std::string& display) { return fits(display) && HasParticipleOrGerund(display); };
    // An active verb's rendering from another voice is a reflexive one (вознесся for ἀνελάβετε).
    const bool active = VoiceKey(word.lemma, word.morph) == LemmaKey(word.lemma) + "\t\ta";
    auto sameVoice = [&](const std::string& display) { return fits(display) && !(active && IsReflexive(display)); };
    const std::string keys[] = {FormKey(word.lemma, word.morph), ShapeKey(word.lemma, word.morph),
                                VoiceMoodKey(word.lemma, word.morph), VoiceKey(word.lemma, word.morph),
                                LemmaKey(word.lemma)};
    if (IsParticiple(word.morph) && !substantive) {
        for (const auto& key : keys) {
            if (const std::string* best = key.empty() ? nullptr : s.counts.Best(key, participle, kMinVerses)) return best;
        }
    }
    for (const auto& key : keys) {
        if (const std::string* best = key.empty() ? nullptr : s.counts.Best(key, sameVoice, kMinVerses)) return best;
    }
    if (const std::string* best = s.counts.Best(LemmaKey(word.lemma), fits, kMinVerses)) return best;
    return nullptr;
}

// The renderings of the lemma that make up a fair share of its most particular key, and for a
// content word of its broader ones too.
std::vector<std::string> KnownWords(const GlossState& s, const GlossWordInput& word) {
    static constexpr double kMinShare = 0.05;
    std::vector<std::string> known;
    for (const std::string& key : {FormKey(word.lemma, word.morph), VoiceMoodKey(word.lemma, word.morph),
                                   LemmaKey(word.lemma)}) {
        if (key.empty() || !s.counts.Has(key)) continue;
        int total = 0;
        s.counts.ForEach(key, [&](const std::string&, int count) { total += count; });
        s.counts.ForEach(key, [&](const std::string& display, int count) {
            if (count < kMinShare * total) return;
            for (const auto& part : Words(display)) {
                if (!IsRussianFunctionWord(part) && LetterCount(part) >= 3) known.push_back(part);
            }
        });
        // A pronoun's other forms are other words (μου is not "я"); a content word's are the
        // same word in another form (ἐκτείνας "простер" where the participle was never aligned
        // so).
        if (!IsContentWord(word.morph)) break;
    }
    return known;
}

// A word the aligner left alone may still have in its verse, on a word nothing else took, a
// rendering it has elsewhere (sharing the stem: увидел, увидев), one both word tables favour,
// or, for a rare lemma, one the dictionary gives for its English gloss. When the same form was
// aligned elsewhere, only its usual renderings there count by the tables, so that a pronoun does
// not take the wrong case (μου is not "я").
int FindInVerse(GlossState& s, size_t v, size_t w, const std::vector<char>& taken, bool participleOnly) {
    const auto& word = s.verses[v].words[w];
    const auto& t = s.tokens[v];
    const int lemma = s.lemmas.Id(word.lemma);
    const std::string form = FormKey(word.lemma, word.morph);
    const bool formSeen = s.counts.Has(form);
    const std::vector<std::string> known = KnownWords(s, word);
    // With the dictionary, a word of the verse that is a form of a known rendering's lemma counts
    // like one sharing its stem (шел, идут).
    std::vector<int> knownLexemes;
    if (s.options.morphology) {
        for (const auto& k : known) {
            for (const RussianParse& parse : s.options.morphology->LikelyParses(k)) knownLexemes.push_back(parse.lexeme);
        }
    }
    auto sameLexeme = [&](const std::string& lower) {
        if (knownLexemes.empty()) return false;
        for (const RussianParse& parse : s.options.morphology->LikelyParses(lower)) {
            if (std::find(knownLexemes.begin(), knownLexemes.end(), parse.lexeme) != knownLexemes.end()) return true;
        }
        return false;
    };
    const bool rare = s.IsRare(word);
    const double minTables = rare ? s.options.rareMinUnlinked : s.options.minPhraseLink;
    int best = -1;
    double bestScore = 0;
    for (size_t p = 0; p < taken.size(); ++p) {
        if (taken[p] || s.AuxiliaryOnly(word, t.russian[p].lower)) continue;
        // For a rare lemma, whose renderings elsewhere rest on a verse or two, a word of the
        // verse in another class that shares a stem with the dictionary's word for its English
        // gloss says it better (πεῖραν ἔλαβον "trial", "испытали"); neither its renderings
        // elsewhere nor the tables are evidence enough for that.
        const bool inClass = FitsWord(s, v, w, p);
        if (!inClass && !(rare && !IsNegativeLemma(word) && FitsWord(s, v, w, p, true) && s.InDictionary(v, w, p))) {
            continue;
        }
        if (participleOnly && !(t.classes[p] & (kRuParticiple | kRuGerund))) continue;
        const std::string& lower = t.russian[p].lower;
        bool stemShared = false;
        for (const auto& k : known) stemShared = stemShared || (inClass && SharesRussianStem(k, lower, s.stemmer));
        stemShared = stemShared || (inClass && sameLexeme(lower));
        const int stem = s.corpus[v].target[p];
        const double tables = std::sqrt(s.aligner->Forward(lemma, stem) * s.aligner->Backward(lemma, stem));
        const bool byTables = inClass && tables >= minTables && (!formSeen || s.counts.Share(form, t.stems[p]) >= kMinFormShare);
        // A common word's English gloss ("come") has too many translations to point at one
        // word; its renderings elsewhere do better.
        const bool byDictionary = rare && s.InDictionary(v, w, p);
        if (!stemShared && !byTables && !byDictionary) continue;
        const double score = ((stemShared ? 1.0 : 0.0) + (byDictionary ? 0.5 : 0.0) + tables) * (inClass ? 1.0 : 0.5);
        if (score > bestScore) {
            best = static_cast<int>(p);
            bestScore = score;
        }
    }
    return best;
}

// A gloss from other verses cannot tell whom a pronoun of reverence means here: where the verse
// has the same word, it is written as the verse writes it (Моисей's "его", not Christ's "Его").
void CaseAsTheVerse(const GlossState& s, size_t v, std::string* gloss) {
    const std::string first = gloss->substr(0, gloss->find(' '));
    const std::string lower = LowerRussian(first);
    const auto& t = s.tokens[v];
    for (size_t p = 0; p < t.russian.size(); ++p) {
        if (t.russian[p].lower != lower || t.russian[p].sentenceStart) continue;
        gloss->replace(0, first.size(), t.display[p]);
        return;
    }
}

// The glosses of one verse as they are made, step by step.
class VerseGlosses {
public:
    VerseGlosses(GlossState& s, size_t v)
        : s_(s), v_(v), words_(s.verses[v].words), n_(words_.size()), taken_(s.tokens[v].russian.size(), 0),
          placed_(n_), results_(n_), open_(n_, 0) {
        for (size_t w = 0; w < n_; ++w) {
            placed_[w] = s.choices[v][w].positions;
            for (int p : placed_[w]) taken_[p] = 1;
        }
    }

    std::vector<GlossResult> Make() {
        for (size_t w = 0; w < n_; ++w) FromVerse(w);
        FromGaps();
        for (size_t w = 0; w < n_; ++w) {
            if (open_[w] && placed_[w].empty()) results_[w] = LastResort(w);
        }
        for (size_t w = 0; w < n_; ++w) Finish(w);
        return results_;
    }

private:
    // What the verse itself gives: the chosen words, a function word's usual rendering, or a word
    // of the verse that renders the lemma; else the word stays open for the fallbacks.
    void FromVerse(size_t w) {
        const auto& word = words_[w];
        const bool participle = IsParticiple(word.morph) && !IsSubstantive(words_, w);
        int found = -1;
        if (IsArticle(word.morph)) {
            results_[w].source = GlossSource::Article;
        } else if (!placed_[w].empty()) {
            std::string stems;
            results_[w] = {s_.Rendering(v_, placed_[w], AsPrinted(word), &stems), GlossSource::Aligned};
            // A common lemma's word linked one way only, in a pairing no other verse has, may be a
            // neighbour's: lists of renderings leave it out.
            results_[w].sure = s_.choices[v_][w].twoWay || s_.IsRare(word) || s_.counts.Verses(LemmaKey(word.lemma), stems) >= 2;
        } else if (const FunctionWord* entry = s_.Entry(word)) {
            results_[w] = {FunctionWordGloss(w, *entry), GlossSource::FunctionWord};
        } else if ((participle && (found = FindInVerse(s_, v_, w, taken_, true)) >= 0) ||
                   (found = FindInVerse(s_, v_, w, taken_, false)) >= 0) {
            Place(w, found, AsPrinted(word), GlossSource::LemmaInVerse);
        } else {
            open_[w] = 1;
        }
        if (participle && results_[w].source != GlossSource::Article && IsFiniteOnly(results_[w].gloss)) {
            PreferParticiple(w);
        }
    }

    std::string FunctionWordGloss(size_t w, const FunctionWord& entry) const {
        const auto& word = words_[w];
        const std::string* usual = s_.counts.Best(FormKey(word.lemma, word.morph), {}, kMinVerses);
        size_t next = w + 1;
        while (next < n_ && IsArticle(words_[next].morph)) ++next;
        const std::string_view idiom = next < n_ ? PrepositionIdiom(word.lemma, words_[next].lemma) : std::string_view();
        // A negation's usual "ли" is a question's: without its "не" it would lose the negation.
        if (usual && *usual == "ли" && IsQuestionNegation(word)) return "не ли";
        return !idiom.empty() ? std::string(idiom) : usual ? *usual : std::string(entry.usual);
    }

    // The open words, in order: a rare lemma's renderings elsewhere rest on few verses, so for it a
    // fitting word in the gap its neighbours leave comes before them; for a common content word
    // only a word of its preferred class in the very gap does.
    void FromGaps() {
        PlaceByClass(StillOpen(true));
        // Not a word negative in itself (ἀγνοοῦσιν), which the gap's "понимают" would reverse.
        std::vector<size_t> openContent;
        for (size_t w : StillOpen(false)) {
            if (IsContentWord(words_[w].morph) && !IsNegativeLemma(words_[w])) openContent.push_back(w);
        }
        PlaceByClass(openContent, false, kGapPlace, 1.0);
        for (size_t w = 0; w < n_; ++w) {
            if (!open_[w] || !placed_[w].empty()) continue;
            if (const std::string* usual = UsualRendering(s_, words_, w)) {
                results_[w] = {InFormOfWord(w, *usual), GlossSource::LemmaDefault};
                open_[w] = 0;
                // A participle's usual rendering may be a finite verb now that one verse's
                // participle no longer counts: it takes the gerund of that verb instead.
                if (IsParticiple(words_[w].morph) && !IsSubstantive(words_, w) && IsFiniteOnly(results_[w].gloss)) {
                    PreferParticiple(w);
                }
            }
        }
        PlaceByClass(StillOpen(false));
        std::vector<size_t> content;
        for (size_t w : StillOpen(false)) {
            if (IsContentWord(words_[w].morph)) content.push_back(w);
        }
        PlaceByClass(content, true);
    }

    std::vector<size_t> StillOpen(bool rareOnly) {
        std::vector<size_t> list;
        for (size_t w = 0; w < n_; ++w) {
            if (open_[w] && placed_[w].empty() && !IsCapitalisedLemma(words_[w].lemma) &&
                (!rareOnly || s_.IsRare(words_[w]))) {
                list.push_back(w);
            }
        }
        return list;
    }

    // Words no table links and no rendering elsewhere places: each takes the unclaimed word of the
    // verse whose class fits it best, nearest to where it should stand; the best fits go first.
    void PlaceByClass(const std::vector<size_t>& open, bool anyClass = false, double maxDistance = kMaxPlaceDistance,
                      double minFit = 0) {
        const auto& t = s_.tokens[v_];
        std::vector<Candidate> candidates;
        for (size_t w : open) {
            const bool substantive = IsSubstantive(words_, w);
            const unsigned preferred = PreferredRussianClassesFor(words_[w].morph, substantive);
            for (size_t p = 0; p < taken_.size(); ++p) {
                if (taken_[p] || !FitsWord(s_, v_, w, p, anyClass)) continue;
                if (IsRussianFunctionWord(t.russian[p].lower) || (t.classes[p] & (kRuPronoun | kRuFunction)) ||
                    s_.AuxiliaryOnly(words_[w], t.russian[p].lower)) {
                    continue;
                }
                const unsigned classes = t.classes[p];
                const double fit = (classes & preferred) == classes ? 1.0 : (classes & preferred) ? 0.6 : 0.3;
                const double distance = PlaceDistance(words_, w, static_cast<int>(p), placed_, t.russian.size());
                if (distance > maxDistance || fit < minFit) continue;
                candidates.push_back({fit / (1 + distance), distance, static_cast<int>(w), static_cast<int>(p), 0});
            }
        }
        std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
            if (a.score != b.score) return a.score > b.score;
            if (a.word != b.word) return a.word < b.word;
            return a.position < b.position;
        });
        for (const auto& c : candidates) {
            if (!placed_[c.word].empty() || taken_[c.position]) continue;
            taken_[c.position] = 1;
            placed_[c.word] = {c.position};
            results_[c.word] = {s_.Rendering(v_, {c.position}, false, nullptr), GlossSource::VerseGap};
        }
    }

    // Nothing Russian known but a name's letters, one of the dictionary's first words for the
    // English gloss (of the class that says the code most plainly, a verb by its infinitive, and no
    // auxiliary: "быть" for "owe"), or the English gloss.
    GlossResult LastResort(size_t w) {
        static constexpr size_t kFirstWords = 3;
        const auto& word = words_[w];
        if (IsCapitalisedLemma(word.lemma)) return {NameGlossFromGreek(word.lemma), GlossSource::Transliteration};
        const auto& russian = s_.DictionaryWords(word);
        const bool verb = word.morph.compare(0, 2, "V-") == 0;
        const unsigned plain = verb ? kRuInfinitive : PreferredRussianClassesFor(word.morph, IsSubstantive(words_, w));
        for (size_t i = 0; i < russian.size() && i < kFirstWords; ++i) {
            const std::string& candidate = russian[i];
            if (!IsRussianAuxiliary(candidate) && !IsRussianFunctionWord(candidate) && !IsClosedClassRussian(candidate) &&
                (GuessRussianClasses(candidate) & plain)) {
                return {candidate, GlossSource::Dictionary};
            }
        }
        return {word.english, GlossSource::English};
    }

    // A participle glossed by a finite verb (λέγων "сказал") takes a participle or gerund instead:
    // one of the verse's own words that renders the lemma, else the gerund of that very verb, which
    // keeps the sense the verse gives it, else the lemma's usual participle or gerund.
    void PreferParticiple(size_t w) {
        GlossResult& result = results_[w];
        const int found = FindInVerse(s_, v_, w, taken_, true);
        if (found >= 0) {
            Place(w, found, false, GlossSource::LemmaInVerse);
            return;
        }
        // The tense says the aspect: an aorist or perfect participle is done (услышав), a present
        // one goes on (говоря).
        std::string_view code = std::string_view(words_[w].morph).substr(2);
        if (!code.empty() && code[0] >= '0' && code[0] <= '9') code.remove_prefix(1);
        const bool perfective = !code.empty() && code[0] != 'P' && code[0] != 'I';
        // A passive participle is no gerund of an active verb (παιδευόμενοι is not "наказывая"); a
        // reflexive one says it (συνηγμένων "собравшись").
        const bool passive = code.size() >= 2 && code[1] == 'P';
        // The negation of the verb stays with its gerund (ἀπιστοῦσιν "не верили": "не веря").
        const std::string negation = GlossHasNegation(result.gloss) ? "не " : "";
        for (const auto& word : Words(result.gloss)) {
            if (!(GuessRussianClasses(word) & kRuVerb)) continue;
            if (passive && !IsReflexive(word)) break;
            // The dictionary knows the verb's own gerund and its aspect (закричали: "закричав");
            // else the regular patterns give it by the Greek tense.
            std::string gerund = SaidByAuxiliary(words_[w].lemma) ? std::string() : DictionaryGerund(word);
            if (gerund.empty()) gerund = GerundOf(word, perfective);
            if (!gerund.empty()) {
                result = {negation + gerund, GlossSource::GerundForm};
                return;
            }
            break;
        }
        const std::string* usual = UsualRendering(s_, words_, w);
        if (usual && HasParticipleOrGerund(*usual)) result = {InFormOfWord(w, *usual), GlossSource::LemmaDefault};
    }

    // The gerund of a finite verb form the Russian dictionary knows; "" when it does not.
    std::string DictionaryGerund(const std::string& lower) const {
        if (!s_.options.morphology) return {};
        for (const RussianParse& parse : s_.options.morphology->LikelyParses(lower)) {
            if (!(parse.tags & gr::Verb)) continue;
            const std::string gerund = s_.options.morphology->Inflect(parse.lexeme, gr::Grnd);
            if (!gerund.empty()) return gerund;
        }
        return {};
    }

    // A rendering from another verse in the form this word asks for (GlossForms.h).
    std::string InFormOfWord(size_t w, const std::string& rendering) const {
        if (!s_.options.morphology) return rendering;
        return InflectRendering(*s_.options.morphology, words_, w, rendering);
    }

    // Word w takes Russian word p of its verse.
    void Place(size_t w, int p, bool asPrinted, GlossSource source) {
        open_[w] = 0;
        taken_[p] = 1;
        placed_[w] = {p};
        results_[w] = {s_.Rendering(v_, {p}, asPrinted, nullptr), source};
    }

    // The rest of a phrase from the verse, senses the English tells, and the casing of renderings
    // from elsewhere.
    void Finish(size_t w) {
        const auto& word = words_[w];
        GlossResult& result = results_[w];
        if (result.source == GlossSource::Aligned || result.source == GlossSource::LemmaInVerse ||
            result.source == GlossSource::VerseGap) {
            TakeLeftNeighbours(s_, v_, w, &taken_, &placed_, &result);
        }
        std::string_view sense = SenseOfConjunction(word.lemma, word.english, result.gloss);
        if (sense.empty()) sense = ImpersonalHappening(word.lemma, word.morph, word.english, result.gloss);
        if (!sense.empty()) result.gloss = std::string(sense);
        if ((result.source == GlossSource::FunctionWord || result.source == GlossSource::LemmaDefault) &&
            !IsCapitalisedLemma(word.lemma)) {
            CaseAsTheVerse(s_, v_, &result.gloss);
        }
    }

    GlossState& s_;
    const size_t v_;
    const std::vector<GlossWordInput>& words_;
    const size_t n_;
    std::vector<char> taken_;              // Russian words some Greek word took
    std::vector<std::vector<int>> placed_;  // the Russian words of each Greek word
    std::vector<GlossResult> results_;
    std::vector<char> open_;               // words still without a gloss
};

}  // namespace

void CountRenderings(GlossState& s) {
    for (size_t v = 0; v < s.verses.size(); ++v) {
        for (size_t w = 0; w < s.verses[v].words.size(); ++w) {
            const auto& word = s.verses[v].words[w];
            const Choice& choice = s.choices[v][w];
            if (choice.positions.empty()) continue;
            std::string key;
            const std::string shown = s.Rendering(v, choice.positions, AsPrinted(word), &key);
            s.counts.Add(FormKey(word.lemma, word.morph), key, shown, choice.strength, v);
            for (const std::string& broader : {ShapeKey(word.lemma, word.morph), VoiceMoodKey(word.lemma, word.morph),
                                               VoiceKey(word.lemma, word.morph)}) {
                if (!broader.empty()) s.counts.Add(broader, key, shown, choice.strength, v);
            }
            s.counts.Add(LemmaKey(word.lemma), key, shown, choice.strength, v);

        }
    }
}

std::vector<GlossResult> GlossVerse(GlossState& s, size_t v) { return VerseGlosses(s, v).Make(); }

}  // namespace tavrolex
