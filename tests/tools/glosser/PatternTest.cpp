// The faults a reader found in the glosses, each on a small parallel text written for it: common
// words are taught by repeated verses, then the verse under test shows the pattern.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "GlossText.h"

namespace tavrolex {
namespace {

using test::Base;
using test::Text;

// Here "скоро пришел" is taught, and then the same words surround the rare πανταχοῦ. πανταχοῦ has
// no Russian word of its own, so it must take neither neighbour's rendering.
TEST(GlossPatterns, RareWordNeverTakesANeighboursWordNorOneOfAnotherClass) {
    Text text = Base();
    text.Teach("εὐθύς:ADV ἔρχομαι:V-2AAI-3S | скоро пришел");
    const size_t verse = text.Add("εὐθύς:ADV πανταχοῦ:ADV ἔρχομαι:V-2AAI-3S | скоро пришел");
    // "провозглашено" is a short participle: the finite verb κηρύσσω takes it, and the noun
    // ταμεῖον must not.
    const size_t hidden = text.Add("κηρύσσω:V-FPI-3S ταμεῖον:N-DPN | провозглашено");
    const auto results = text.Gloss();
    EXPECT_EQ(results[verse][0].gloss, "скоро");
    EXPECT_NE(results[verse][1].gloss, "скоро");
    EXPECT_NE(results[verse][1].gloss, "пришел");
    // A noun never takes a short participle, a finite verb does.
    EXPECT_EQ(results[hidden][0].gloss, "провозглашено");
    EXPECT_NE(results[hidden][1].gloss, "провозглашено");
}

// The taught verses tie σπαράσσω to "вскрикнув" and ἑκουσίως to "если". In the first case σπαράσσω
// follows καί, so it must take "сотрясши" after "и". In the second case ἑκουσίως must take
// "произвольно" rather than the taught conjunction.
TEST(GlossPatterns, RareWordTakesAWordOnItsSideOfTheNeighboursAndOfItsClass) {
    Text text = Base();
    text.Teach("μή:PRT-N ἔρχομαι:V-2AAS-3S | не пришел", 6).Teach("ἐξέρχομαι:V-2AAI-3S | вышел", 6);
    text.Teach("ἐάν:COND ὁ:T-NSM ἄνθρωπος:N-NSM ἔρχομαι:V-2AAS-3S | если человек пришел", 6);
    // A verse each that ties the rare word to its neighbour's word, as one verse can.
    text.Teach("σπαράσσω:V-AAP-NSM | вскрикнув", 2).Teach("ἑκουσίως:ADV | если", 1);
    // word is the Greek word's position from 0, counting articles and conjunctions.
    const struct {
        const char* verse;
        size_t word;
        const char* gloss;
    } cases[] = {
        // Not the word before the "и" that stands before it in Greek too.
        {"καί:CONJ πολύς:A-NPN σπαράσσω:V-AAP-NSM ἐξέρχομαι:V-2AAI-3S | вскрикнув и сильно сотрясши вышел", 2, "сотрясши"},
        // An adverb never takes a conjunction.
        {"ἑκουσίως:ADV ἁμαρτάνω:V-PAP-GPM | если произвольно грешим", 0, "произвольно"},
    };
    // Gloss runs once over the whole text, so every case is added first. The index Add returns is
    // the verse's index into the results.
    std::vector<size_t> verses;
    for (const auto& c : cases) verses.push_back(text.Add(c.verse));
    const auto results = text.Gloss();
    for (size_t i = 0; i < verses.size(); ++i) EXPECT_EQ(results[verses[i]][cases[i].word].gloss, cases[i].gloss) << cases[i].verse;
}

// The active aorist takes the taught active participle "взяв" from the lemma fallback, even though
// the passive "вознесся" is taught more often. The passive keeps "вознесся". νυστάζω, taught as
// "задремали", takes "дремлет" from its own verse.
TEST(GlossPatterns, LemmaFallbackKeepsTheVoiceAndFindsTheStemInTheVerse) {
    Text text = Base();
    text.Teach("ἀναλαμβάνω:V-API-3S | вознесся", 5).Teach("ἀναλαμβάνω:V-2AAP-NSM ὁ:T-ASM ἄνθρωπος:N-ASM | взяв человека", 3);
    text.Teach("νυστάζω:V-AAI-3P ὁ:T-NPM ἄνθρωπος:N-NPM | задремали люди", 3);
    // The Russian after " | " is empty, so only a rendering from other verses can gloss this word.
    const size_t active = text.Add("ἀναλαμβάνω:V-2AAI-2P | ");
    const size_t passive = text.Add("ἀναλαμβάνω:V-API-3S | ");
    const size_t inVerse = text.Add("οὐ:PRT-N νυστάζω:V-PAI-3S ὁ:T-NSM θεός:N-NSM | Бог не дремлет");
    const auto results = text.Gloss();
    EXPECT_EQ(results[active][0].gloss, "взяв");
    EXPECT_EQ(results[active][0].source, GlossSource::LemmaDefault);
    EXPECT_EQ(results[passive][0].gloss, "вознесся");
    EXPECT_EQ(results[inVerse][1].gloss, "дремлет");
}

// The Synodal ends some verses a clause earlier or later than the Greek.
TEST(GlossPatterns, AClauseAcrossTheVerseEdgeIsGlossedWhereItsGreekIs) {
    // Add's second argument groups verses by chapter. A clause moves only between verses with the
    // same label, as the last pair, labelled "A 4" and "A 5", shows.
    Text text = Base();
    // The Greek of early ends with "and the man came", but its Russian stops at "Бог говорит". The
    // next verse's opening "и человек пришел." moves back to early, after " | ". There word 6
    // takes "пришел" as Aligned, and next keeps only "Человек сказал".
    const size_t early = text.Add("ὁ:T-NSM θεός:N-NSM λέγω:V-PAI-3S καί:CONJ ὁ:T-NSM ἄνθρωπος:N-NSM ἔρχομαι:V-2AAI-3S | Бог говорит", "A 1");
    const size_t next = text.Add("ὁ:T-NSM ἄνθρωπος:N-NSM λέγω:V-2AAI-3S | и человек пришел. Человек сказал", "A 1");
    // This is the reverse case. late's Russian runs a clause past its Greek, and that clause moves
    // to the front of after's text, where ἔρχομαι at word 2 is Aligned.
    const size_t late = text.Add("ὁ:T-NSM θεός:N-NSM λέγω:V-PAI-3S | Бог говорит, и человек пришел", "A 2");
    const size_t after = text.Add("ὁ:T-NSM ἄνθρωπος:N-NSM ἔρχομαι:V-2AAI-3S καί:CONJ ὁ:T-NSM θεός:N-NSM λέγω:V-PAI-3S | Бог говорит", "A 2");
    // A phrase both verses have stays; so does a clause at the edge of a chapter.
    const size_t shared = text.Add("ὁ:T-NSM θεός:N-NSM λέγω:V-PAI-3S | Бог говорит", "A 3");
    // Both sharing's Greek and its Russian hold the whole clause, so nothing moves, although the
    // preceding verse shares "Бог говорит".
    const size_t sharing = text.Add("ὁ:T-NSM θεός:N-NSM λέγω:V-PAI-3S ὁ:T-NSM ἄνθρωπος:N-NSM ἔρχομαι:V-2AAI-3S | Бог говорит, человек пришел", "A 3");
    const size_t lastOfChapter = text.Add("ὁ:T-NSM θεός:N-NSM λέγω:V-PAI-3S ὁ:T-NSM ἄνθρωπος:N-NSM ἔρχομαι:V-2AAI-3S | Бог говорит", "A 4");
    const size_t firstOfNext = text.Add("ὁ:T-NSM ἄνθρωπος:N-NSM λέγω:V-2AAI-3S | Человек пришел. Человек сказал", "A 5");
    std::vector<std::string> texts;
    // Gloss also fills texts with each verse's Russian after these moves, one entry per verse.
    const auto results = text.Gloss({}, &texts);
    EXPECT_EQ(texts[early], "Бог говорит | и человек пришел.");
    EXPECT_EQ(texts[next], "Человек сказал");
    EXPECT_EQ(results[early][6].gloss, "пришел");
    EXPECT_EQ(results[early][6].source, GlossSource::Aligned);
    EXPECT_EQ(results[next][2].gloss, "сказал");
    EXPECT_EQ(texts[late], "Бог говорит");
    EXPECT_EQ(texts[after], "и человек пришел | Бог говорит");
    EXPECT_EQ(results[after][2].source, GlossSource::Aligned);
    EXPECT_EQ(texts[shared], "Бог говорит");
    EXPECT_EQ(texts[sharing], "Бог говорит, человек пришел");
    EXPECT_EQ(results[sharing][1].source, GlossSource::Aligned);
    EXPECT_EQ(texts[lastOfChapter], "Бог говорит");
    EXPECT_EQ(texts[firstOfNext], "Человек пришел. Человек сказал");
}

// ἀγαπάω is taught 30 times as "любит". The gap verse has "милует" where ἀγαπάω stands, and that
// word must win, with source VerseGap.
TEST(GlossPatterns, AWordOfTheRightClassJustWhereACommonWordStandsComesBeforeItsUsualRendering) {
    Text text = Base();
    text.Teach("ὁ:T-NSM ἄνθρωπος:N-NSM ἀγαπάω:V-PAI-3S ὁ:T-ASM θεός:N-ASM | человек любит Бога");
    text.Teach("ὁ:T-NSM θεός:N-NSM ἀγαπάω:V-PAI-3S | Бог любит", 30).Teach("ὁ:T-NSM θεός:N-NSM ἐλεέω:V-PAI-3S | Бог милует", 30);
    const size_t gap = text.Add("ὁ:T-NSM θεός:N-NSM ἀγαπάω:V-PAI-3S ὁ:T-ASM ἄνθρωπος:N-ASM καί:CONJ λέγω:V-PAI-3S | Бог милует человека и говорит");
    // A pronoun is no content word: it keeps its usual rendering.
    text.Teach("ὁ:T-NSM θεός:N-NSM λέγω:V-PAI-3S αὐτός:P-DSM | Бог говорит ему");
    // αὐτός keeps "ему" even though "прямо" stands in its place.
    const size_t pronoun = text.Add("ὁ:T-NSM θεός:N-NSM λέγω:V-PAI-3S αὐτός:P-DSM | Бог говорит прямо");
    const auto results = text.Gloss();
    EXPECT_EQ(results[gap][2].gloss, "милует");
    EXPECT_EQ(results[gap][2].source, GlossSource::VerseGap);
    EXPECT_EQ(results[pronoun][3].gloss, "ему");
}

// The expectations show a word taking an unclaimed rest of its phrase: "поведен был", "без меры"
// and "с трудом". "громко" has no Greek word, and the common καυχάομαι must not absorb it.
TEST(GlossPatterns, AWordTakesTheRestOfItsPhraseThatNoOtherWordTook) {
    Text text = Base();
    text.Teach("ὁ:T-NSM ἄνθρωπος:N-NSM ἄγω:V-IPI-3S | человек поведен");
    text.Teach("ὁ:T-NSM ἄνθρωπος:N-NSM καυχάομαι:V-FDI-3S | человек хвалится");
    const size_t passive = text.Add("ὁ:T-NSM ἄνθρωπος:N-NSM ἄγω:V-IPI-3S | человек поведен был");
    const size_t without = text.Add("ὁ:T-NSM ἄνθρωπος:N-NSM καυχάομαι:V-FDI-3S ἄμετρος:A-APN | человек хвалится без меры");
    // A common word leaves a neighbour the Synodal adds alone.
    const size_t added = text.Add("ὁ:T-NSM ἄνθρωπος:N-NSM καυχάομαι:V-FDI-3S | человек хвалится громко");
    // A rare adverb said by a noun keeps its preposition.
    const size_t preposition = text.Add("ὁ:T-NSM ἄνθρωπος:N-NSM καυχάομαι:V-FDI-3S μόλις:ADV | человек хвалится с трудом");
    const auto results = text.Gloss();
    EXPECT_EQ(results[passive][2].gloss, "поведен был");
    EXPECT_EQ(results[without][3].gloss, "без меры");
    EXPECT_EQ(results[preposition][3].gloss, "с трудом");
    EXPECT_EQ(results[added][2].gloss, "хвалится");
}

// "Ему" is taught with a capital, but the verse writes "ему". Both αὐτός, including the second
// one, which has no word of its own, take the lower-case form.
TEST(GlossPatterns, AUsualRenderingIsWrittenAsTheVerseWritesTheWord) {
    Text text = Base();
    text.Teach("ὁ:T-NSM θεός:N-NSM λέγω:V-PAI-3S αὐτός:P-DSM | Бог говорит Ему");
    const size_t verse = text.Add("ὁ:T-NSM ἄνθρωπος:N-NSM λέγω:V-PAI-3S αὐτός:P-DSM αὐτός:P-DSM | человек говорит ему");
    const auto results = text.Gloss();
    EXPECT_EQ(results[verse][3].gloss, "ему");
    EXPECT_EQ(results[verse][4].gloss, "ему");
}

// ἀποκρίνομαι is taught as "отвечал", yet its participle here must take neither "сказал", which
// belongs to λέγω, nor "ответ". γίνομαι is taught as "был" and must not take "когда", while
// ἔρχομαι keeps "пришел".
TEST(GlossPatterns, FixedPhrasesDoNotSwapTheirWords) {
    Text text = Base();
    text.Teach("ἀποκρίνομαι:V-ADI-3S ὁ:T-NSM ἄνθρωπος:N-NSM | отвечал человек", 6);
    text.Teach("ὁ:T-NSM ἄνθρωπος:N-NSM γίνομαι:V-2ADI-3S | человек был", 4);
    const size_t answer = text.Add("ἀποκρίνομαι:V-AOP-NSM λέγω:V-2AAI-3S ὁ:T-NSM ἄνθρωπος:N-NSM | человек сказал в ответ");
    const size_t when = text.Add("γίνομαι:V-2ADI-3S ἔρχομαι:V-2AAI-3S ὁ:T-NSM θεός:N-NSM | когда пришел Бог");
    const auto results = text.Gloss();
    EXPECT_EQ(results[answer][1].gloss, "сказал");
    for (const char* wrong : {"сказал", "ответ", "в ответ"}) EXPECT_NE(results[answer][0].gloss, wrong);
    EXPECT_NE(results[when][0].gloss, "когда");
    EXPECT_EQ(results[when][1].gloss, "пришел");
}

// In lest, μή takes "чтобы" along with "не", since the Greek has no ἵνα of its own. ἀργέω must not
// take "готов" while οὐ takes "не". In seen, the first βλέπω takes "видимое" without the "не"
// before it, and the negated one takes "невидимое".
TEST(GlossPatterns, NegationIsNeitherLostNorReversed) {
    Text text = Base();
    text.Teach("οὐ:PRT-N ἔρχομαι:V-2AAI-3S | не пришел", 6).Teach("ἵνα:CONJ ἔρχομαι:V-2AAS-3S | чтобы пришел", 4);
    text.Teach("βλέπω:V-PPP-APN | видимое", 4);
    const size_t lest = text.Add("ἔρχομαι:V-2AAI-3S μή:PRT-N λέγω:V-2AAS-3S | пришел чтобы не сказал");
    const size_t longer = text.Add("μηκέτι:ADV-N ἔρχομαι:V-2AAS-3S | больше не пришел");
    const size_t apart = text.Add("οὐκέτι:ADV-N ὁ:T-ASM ἄνθρωπος:N-ASM ἔρχομαι:V-2AAI-3S | человека более не пришел");
    const size_t ready = text.Add("ὁ:T-NSM θεός:N-NSM οὐ:PRT-N ἀργέω:V-PAI-3S | Бог готов");
    const size_t seen = text.Add("ὁ:T-APN βλέπω:V-PPP-APN ἀλλά:CONJ ὁ:T-APN μή:PRT-N βλέπω:V-PPP-APN | не видимое но невидимое");
    const auto results = text.Gloss();
    EXPECT_EQ(results[lest][1].gloss, "чтобы не");
    EXPECT_EQ(results[longer][0].gloss, "больше не");
    EXPECT_EQ(results[apart][0].gloss, "более не");
    EXPECT_EQ(results[ready][2].gloss, "не");
    EXPECT_NE(results[ready][3].gloss, "готов");  // "не готов" would say the opposite
    EXPECT_EQ(results[seen][1].gloss, "видимое");
    EXPECT_EQ(results[seen][5].gloss, "невидимое");
}

// The field after the second colon is the word's English gloss. The Russian for these words, "без
// суда" and "менее печален", carries the preposition or comparative word along with the content
// word.
TEST(GlossPatterns, AWordNegativeInItselfKeepsTheRussianNegation) {
    Text text = Base();
    text.Teach("κρίσις:N-GSF ὁ:T-GSF ἄνθρωπος:N-GSM | суда человека", 6);
    const size_t without = text.Add("ὁ:T-NSM ἄνθρωπος:N-NSM ἀκατάκριτος:A-NSM:uncondemned ἔρχομαι:V-2AAI-3S | человек без суда пришел");
    const size_t less = text.Add("ὁ:T-NSM ἄνθρωπος:N-NSM ἄλυπος:A-NSM-C:less_anxious ἔρχομαι:V-2AAI-3S | человек менее печален пришел");
    const auto results = text.Gloss();
    EXPECT_EQ(results[without][2].gloss, "без суда");
    EXPECT_EQ(results[less][2].gloss, "менее печален");
}

// Each word is taught three times tied only to its auxiliary. In the cases, the auxiliary joins
// the content word that follows or precedes it.
TEST(GlossPatterns, AnAuxiliaryNeverGlossesAContentWordAlone) {
    Text text = Base();
    // Verses that tie each word to the auxiliary alone.
    text.Teach("ὑποτάσσω:V-PPS-2P | будьте", 3).Teach("ἐπάνω:ADV | нежели", 3).Teach("συσπαράσσω:V-AAI-3S | стал", 3);
    const struct {
        const char* verse;
        size_t word;
        const char* gloss;
    } cases[] = {
        {"ὑποτάσσω:V-PPS-2P καί:CONJ σύ:P-2NP | будьте и вы покорны", 0, "будьте покорны"},
        {"ὁ:T-NSM θεός:N-NSM ἐπάνω:ADV | Бог более нежели", 2, "более нежели"},
        {"καί:CONJ συσπαράσσω:V-AAI-3S | и стал бить", 1, "стал бить"},
        {"ὑποτάσσω:V-PPS-2P | будьте в покорности", 0, "будьте в покорности"},
    };
    std::vector<size_t> verses;
    for (const auto& c : cases) verses.push_back(text.Add(c.verse));
    // "и стал" has no content word, so συσπαράσσω must not be glossed by the auxiliary alone.
    const size_t alone = text.Add("καί:CONJ συσπαράσσω:V-AAI-3S | и стал");
    const auto results = text.Gloss();
    for (size_t i = 0; i < verses.size(); ++i) EXPECT_EQ(results[verses[i]][cases[i].word].gloss, cases[i].gloss) << cases[i].verse;
    EXPECT_NE(results[alone][1].gloss, "стал");
}

// διά is taught with the genitive as "через" and with the accusative as "ради".
TEST(GlossPatterns, PrepositionsByTheCaseTheyGovern) {
    Text text = Base();
    text.Teach("ἔρχομαι:V-2AAI-3S διά:PREP ὁ:T-GSM ἄνθρωπος:N-GSM | пришел через человека", 8)
        .Teach("ἔρχομαι:V-2AAI-3S διά:PREP ὁ:T-ASM ἄνθρωπος:N-ASM | пришел ради человека", 3);
    // The verses under test show no rendering of διά: its usual one for the case is given.
    const struct {
        const char* verse;
        const char* gloss;
    } cases[] = {
        {"λέγω:V-2AAI-3S διά:PREP ὁ:T-GSM θεός:N-GSM | сказал Бога", "через"},
        {"λέγω:V-2AAI-3S διά:PREP ὁ:T-ASM θεός:N-ASM | сказал Бога", "ради"},
        {"λέγω:V-2AAI-3S διά:PREP ἐγώ:P-1AS | сказал меня", "ради"},
    };
    std::vector<size_t> verses;
    for (const auto& c : cases) verses.push_back(text.Add(c.verse));
    const auto results = text.Gloss();
    // The case of the word after διά picks the rendering, and the accusative pronoun ἐγώ picks
    // "ради" as well.
    for (size_t i = 0; i < verses.size(); ++i) EXPECT_EQ(results[verses[i]][1].gloss, cases[i].gloss) << cases[i].verse;
}

// The participle λέγω keeps the taught "говоря" over the verse's finite "сказал". ἀκούω turns the
// verse's "услышала" into the gerund "услышав", with source GerundForm.
TEST(GlossPatterns, ParticipleTakesAParticipleOrGerundRendering) {
    Text text = Base();
    text.Teach("λέγω:V-PAP-NSM ὁ:T-NSM ἄνθρωπος:N-NSM ἔρχομαι:V-2AAI-3S | говоря человек пришел", 5);
    const size_t saying = text.Add("ὁ:T-NSM θεός:N-NSM ἔρχομαι:V-2AAI-3S λέγω:V-PAP-NSM | Бог пришел и сказал");
    const size_t heard = text.Add("ἀκούω:V-AAP-NSF ὁ:T-NSF γυνή:N-NSF ἔρχομαι:V-2AAI-3S | услышала женщина и пришла");
    const auto results = text.Gloss();
    EXPECT_EQ(results[saying][3].gloss, "говоря");
    EXPECT_EQ(results[heard][0].gloss, "услышав");
    EXPECT_EQ(results[heard][0].source, GlossSource::GerundForm);
}

// In start, "Бог сказал;" has no Greek word of its own, and each name finds the word spelled like
// it. "том" does not match Ἀνδρέας, so the transliterated "Андреа" is used.
TEST(GlossPatterns, NamesTakeOnlyWordsSpelledLikeThemWithTheVersesCapital) {
    Text text = Base();
    text.Teach("Φαρισαῖος:N-NPM λέγω:V-PAI-3P | фарисеи говорят", 3);
    const size_t start = text.Add("Ἑσρώμ:N-PRI γεννάω:V-AAI-3S Ἀράμ:N-PRI | Бог сказал; Есром родил Арама");
    const size_t group = text.Add("Φαρισαῖος:N-NPM λέγω:V-2AAI-3P | Фарисеи сказали");
    const size_t absent = text.Add("Ἀνδρέας:N-NSM ἔρχομαι:V-2AAI-3S | том пришел");
    const auto results = text.Gloss();
    EXPECT_EQ(results[start][0].gloss, "Есром");
    EXPECT_EQ(results[start][2].gloss, "Арама");
    EXPECT_EQ(results[group][0].gloss, "Фарисеи");  // the verse has the capital here
    EXPECT_EQ(results[absent][0].gloss, "Андреа");
    EXPECT_EQ(results[absent][0].source, GlossSource::Transliteration);
}

// διέξοδος is never taught, so its gloss comes from the unclaimed "распутия" rather than the
// English.
TEST(GlossPatterns, UnclaimedWordOfTheRightClassComesBeforeEnglish) {
    Text text = Base();
    text.Teach("ὁ:T-NSM θεός:N-NSM καθαρίζω:V-FAI-3S ὁ:T-ASM ἄνθρωπος:N-ASM | Бог очистит человека", 1);
    const size_t verse = text.Add("ὁ:T-NSM θεός:N-NSM λέγω:V-2AAI-3S καί:CONJ διέξοδος:N-APF | Бог сказал и распутия");
    const auto results = text.Gloss();
    EXPECT_EQ(results[verse][4].gloss, "распутия");
    EXPECT_NE(results[verse][4].source, GlossSource::English);
}

// Expected glosses: the cleanse verb takes "очистит", sharing its stem with the dictionary's
// "очищать". The noun πεῖρα takes "испытает" through "испытание" over its rendering "потонули" in
// the other verse. The participle ἄπειμι takes "в отсутствии" through "отсутствующий".
TEST(GlossPatterns, DictionaryWordsForTheEnglishGlossTellRareWordsApart) {
    Text text = Base();
    // Two rare verbs of one verse, in the other order in Russian: neither their tables nor their
    // places tell them apart, the dictionary's word for "cleanse" does (щ against ст too).
    const size_t both = text.Add("καθαρίζω:V-FAI-3S:he_will_cleanse φυλάσσω:V-FAI-3S:he_will_keep | сохранит, очистит");
    // A rare noun the verse says by a verb of the dictionary word's stem takes that verb before a
    // rendering from elsewhere.
    text.Add("πεῖρα:N-ASF:trial ὁ:T-NSM ἄνθρωπος:N-NSM | человек потонули");
    const size_t verb = text.Add("ὁ:T-NSM ἄνθρωπος:N-NSM πεῖρα:N-ASF:trial | человек испытает");
    // Or a participle the verse says by a noun.
    const size_t absent = text.Add("ἄπειμι:V-PAP-NSM:being_absent γράφω:V-PAI-1S:I_write | пишу в отсутствии");
    // A phrase it tells word by word makes the whole gloss.
    const size_t phrase = text.Add("ὁ:T-NSM ἄνθρωπος:N-NSM ἑπτάκις:ADV:seven_times ἔρχομαι:V-2AAI-3S | человек семь раз пришел");
    // The keys are single words, while the glosses join words with underscores. The gloss says
    // "seven_times" and the key is "time", and the phrase must still come out as "семь раз".
    EnglishRussianWords dictionary;
    dictionary.Add("cleanse", {"очищать", "чистить"});
    dictionary.Add("trial", {"испытание", "проба"});
    dictionary.Add("seven", {"семь"});
    dictionary.Add("absent", {"отсутствующий"});
    dictionary.Add("time", {"время", "раз"});
    GlossOptions options;
    options.dictionary = &dictionary;
    const auto results = text.Gloss(options);
    EXPECT_EQ(results[both][0].gloss, "очистит") ;
    EXPECT_EQ(results[both][1].gloss, "сохранит");
    EXPECT_EQ(results[verb][2].gloss, "испытает");
    EXPECT_EQ(results[phrase][2].gloss, "семь раз");
    EXPECT_EQ(results[absent][0].gloss, "в отсутствии");
}

// οὐχί is taught six times tied to "ли". In the question it takes "не ли", and θεός keeps "Бог".
TEST(GlossPatterns, NegationInAQuestionKeepsItsNe) {
    Text text = Base();
    // The aligner ties οὐχί to the question's "ли" (the Synodal asks "человек ли").
    text.Teach("οὐχί:PRT-N ἄνθρωπος:N-NSM ἔρχομαι:V-2AAI-3S | человек ли пришел", 6);
    const size_t question = text.Add("οὐχί:PRT-N ὁ:T-NSM θεός:N-NSM λέγω:V-PAI-3S | Не Бог ли говорит");
    const auto results = text.Gloss();
    EXPECT_EQ(results[question][0].gloss, "не ли");
    EXPECT_EQ(results[question][2].gloss, "Бог");
}

}  // namespace
}  // namespace tavrolex
