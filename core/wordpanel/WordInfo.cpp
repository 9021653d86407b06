/*
 * Builds the HTML-like markup the word panel shows for a word, a Strong's number or a dictionary
 * article. Source texts carry their own tags: <FG> and <F> around Greek, '#code"' abbreviation
 * tokens, and <a> links. Plain substring replacement rewrites them. ReplaceGreekTags switches to
 * the Nelko face, StyleLinks colours and underlines links, and ExpandAbbreviations turns tokens
 * into green short forms linked by "*" hrefs, whose explanation AbbreviationHint returns. Literal
 * text is written in UTF-8 and converted to code page 1251 once, into function-local statics.
 */
#include "wordpanel/WordInfo.h"

#include <utility>

#include "morphology/MorphologyDecoder.h"
#include "search/SearchColors.h"
#include "text/CodePage1251.h"

namespace tavrolex {
namespace {

// Written in UTF-8 for readability and turned into code page 1251 once.
struct Row {
    // The key as it follows '#' in an article; DictionaryAbbreviations adds the surrounding '#'
    // and '"'.
    const char* code;
    // The text put in place of the whole token.
    const char* replacement;
    // When this is empty, the token is replaced inline with no link, as the Roman numeral rows
    // are.
    const char* explanation;
};

// The token's closing '"' keeps rows from matching each other's prefixes: "#aor\"" cannot match
// inside "#aor1\"".
constexpr Row kAbbreviations[] = {
    {"Aesch", "Эсхил</a>", "Эсхил (525-456 гг. до н.э.)"},
    {"Aeschin", "Эсхин</a>", "Эсхин (389-314 гг. до н.э.)"},
    {"Anacr", "Анакреонт</a>", "Анакреонт (559-478 гг. до н.э.)"},
    {"Anth", "Пал.Антол.</a>", "Палатинская Антология - сборник разных авторов и разных эпох"},
    {"Arph", "Аристофан</a>", "Аристофан (444-380 гг. до н.э.)"},
    {"Arst", "Аристотель</a>", "Аристотель (384-322 гг. до н.э.)"},
    {"Babr", "Бабрий</a>", "Бабрий (I-II вв. н.э.)"},
    {"Batr", "\"Война М. и Л.\"</a>", "\"Война мышей и лягушек\" (поэма). Автор неизвестен. (предполож. X в. до н.э.)"},
    {"Dem", "Демосфен</a>", "Демосфен (381-322 гг. до н.э.)"},
    {"Diod", "Диодор</a>", "Диодор Сицилийский (I в. до н.э.)"},
    {"DiodL", "Диоген Л.</a>", "Диоген Лаэртский (I-II вв. н.э.)"},
    {"Epicur", "Эпикур</a>", "Эпикур (IV в. до н.э.)"},
    {"Eur", "Эврипид</a>", "Эврипид (480-405 гг. до н.э.)"},
    {"HH", "\"Гимны\"</a>", "Гомеровские Гимны (X-IX вв. до н.э.)"},
    {"Her", "Геродот</a>", "Геродот (484-424 гг. до н.э.)"},
    {"Hes", "Гесиод</a>", "Гесиод (IX в. до н.э.)"},
    {"Hom", "Гомер</a>", "Гомер (X-IX вв. до н.э.)"},
    {"Isocr", "Исократ</a>", "Исократ (436-338 гг. до н.э.)"},
    {"Isae", "Исей</a>", "Исей (1-я пол. IV в. до н.э.)"},
    {"Luc", "Лукиан</a>", "Лукиан (1-я пол. II в. н.э.)"},
    {"Lys", "Лисий</a>", "Лисий (445-378 гг. до н.э.)"},
    {"Men", "Менандр</a>", "Менандр (342-291 гг. до н.э.)"},
    {"NT", "NT</a>", "Novum Testamentum (Новый Завет I-II вв. н.э.)"},
    {"Pind", "Пиндар</a>", "Пиндар (522-442 гг. до н.э.)"},
    {"Plat", "Платон</a>", "Платон (427-347 гг. до н.э.)"},
    {"Plut", "Плутарх</a>", "Плутарх (40-120 гг. до н.э.)"},
    {"Polyb", "Полибий</a>", "Полибий (204-122 гг. до н.э.)"},
    {"Sappho", "Сапфо</a>", "Сапфо (VII-VI вв. до н.э.)"},
    {"Sext", "Секст</a>", "Sextus Empiricus (Секст Эмпирик III в. н.э.)"},
    {"Soph", "Софокл</a>", "Софокл (496-406 гг. до н.э.)"},
    {"Theocr", "Феокрит</a>", "Феокрит (310-245 гг. до н.э.)"},
    {"Thuc", "Фукидид</a>", "Фукидид (460-400 гг. до н.э.)"},
    {"Trag", "Трагики</a>", "Трагики Эсхил, Софокл, Эврипид"},
    {"Xen", "Ксенофонт</a>", "Ксенофонт (444-354 гг. до н.э.)"},
    {"1", "1л.</a>", "1-е лицо (глагола)"},
    {"2", "2л.</a>", "2-е лицо (глагола)"},
    {"3", "3л.</a>", "3-е лицо (глагола)"},
    {"aor", "aor.</a>", "aorist (аорист)"},
    {"aor1", "aor.1", "aorist 1 (аорист первый)"},
    {"aor2", "aor.2", "aorist 2 (аорист второй)"},
    {"fut", "fut.", "futurum (будущее время)"},
    {"impf", "impf.", "imperfectum (прошедшее несовершенное)"},
    {"inf", "inf.", "infinitivus (инфинитив)"},
    {"med", "med.", "medium (медиальний залог)"},
    {"impers", "impers.", "impersonal active (безличный действительный залог)"},
    {"act", "act.", "active (действительный залог)"},
    {"pass", "pass.", "passivum (страдательный залог)"},
    {"pf", "pf.", "perfectum (перфект)"},
    {"ppf", "ppf.", "pluperfect (2-е Давнопрошедшее время)"},
    {"pl", "мн.ч.", "множественное число"},
    {"praes", "praes.", "praesens (настоящее время)"},
    {"sing", "ед.ч.", "единственное число"},
    {"opt", "opt.</a>", "optative (желательное наклонение)"},
    {"indic", "indic.</a>", "indicative (изъявительное наклонение)"},
    {"gen", "gen.", "genetivus (родительный падеж)"},
    {"voc", "voc.", "vocativus (звательный падеж)"},
    {"acc", "acc.", "accusative (винительный падеж)"},
    {"dat", "dat.", "dative (дательный падеж)"},
    {"nom", "nom.", "nominative (именительный падеж)"},
    {"incrasi", "in crasi", "в красисе (при стяжении)"},
    {"part", "part.", "participium (причастие)"},
    {"pron", "pron.", "pronoun (местоимение)"},
    {"praep", "praep.", "preposition (предлог)"},
    {"interj", "interj.", "interjection (междометие)"},
    {"adj", "adj.", "adjectivum (имя прилагательное)"},
    {"conj", "conj.", "conjuction (союз)"},
    {"adj.verb", "adj. verb.", "adjectivum verbale (отглагольное прилагательное)"},
    {"demin", "demin.", "deminutivum (имя существительное с уменьшительным суффиксом)"},
    {"adv", "adv.", "adverbium (наречие)"},
    {"атт", "атт.", "аттический, атический диалект"},
    {"дор", "дор.", "дорический диалект"},
    {"евр", "евр.", "слово древнееврейского происхождения"},
    {"ион", "ион.", "ионический диалект"},
    {"лак", "лак.", "лаконский диалект"},
    {"лат", "лат.", "латинский, латинское слово"},
    {"мат", "мат.", "математика, сочинения древних авторов по математике"},
    {"муз", "муз.", "музыка"},
    {"стяж", "стяж.", "стяжательная форма"},
    {"неправ", "неправ.", "неправильный"},
    {"эп", "эпич.", "эпическая форма"},
    {"эпион", "эпион.", "эпическо-ионическая форма"},
    {"ap", "ap.", "apud - у (при цитатах, приводимых греческими авторами)"},
    {"sc", "sc.", "scilicet (подразумевается)"},
    {"vl", "vl.", "varia lectio (разночтение)"},
    {"культ", "культ.", "культовое выражение"},
    {"перен", "перен.", "переносное значение"},
    {"сев.вост.", "сев.-вост.", "северо-восточный"},
    {"compar", "compar.", "comparativus (сравнительная степень)"},
    {"поэт", "поэт.", "поэтическая форма"},
    {"superl", "superl.", "superlativus (превосходная степень прилагательных)"},
    {"inelisione", "in elisione", "in elisione (при слиянии)"},
    {"собир", "собир.", "в собирательном значении"},
    {"m", "m.", "masculinum (мужской род)"},
    {"вскифа", "в произнош. скифа", "в произношении скифа"},
    {"анат", "анат.", "анатомия"},
    {"imper", "imper.", "imparativus (повелительное наклонение)"},
    {"I", "<font color=\"FF0000\"><b>I.</b></font>", ""},
    {"II", "<font color=\"FF0000\"><b>II.</b></font>", ""},
    {"III", "<font color=\"FF0000\"><b>III.</b></font>", ""},
    {"IV", "<font color=\"FF0000\"><b>IV.</b></font>", ""},
    {"V", "<font color=\"FF0000\"><b>V.</b></font>", ""},
    {"VI", "<font color=\"FF0000\"><b>VI.</b></font>", ""},
};

// Converts UTF-8 to code page 1251; callers keep the results in statics so each one is converted
// once.
std::string Cp(std::string_view utf8) { return Utf8ToCp1251(utf8); }

const std::string& StrongHeading() {
    static const std::string text = Cp("</font><br><br>Номер Стронга: ");
    return text;
}

// When Hash is false the value is written without '#', as the mnemonic colours are.
std::string FontColor(TColor Color, bool Hash) {
    return std::string("<font color=\"") + (Hash ? "#" : "") + ColorToHex(Color) + "\">";
}

// Unlike the plain face tag in ReplaceGreekTags, this one also fixes the colour.
std::string GreekOpen(TColor Color) {
    return "<font face=\"Nelko\" size=\"5\" color=\"#" + ColorToHex(Color) + "\">";
}

// An article of the dictionary as both the word panel and a "%" link show it.
std::string StyledArticle(std::string_view Entry, TColor GreekColor) {
    // Links are styled first, so the anchors ExpandAbbreviations inserts stay green rather than
    // turning blue. With Colored false, GreekColor is not used.
    return ReplaceGreekTags(ExpandAbbreviations(StyleLinks(Entry)), false, GreekColor);
}

// A homonym mark after a lemma ("δοῦλος (II)") is a Roman numeral: drawn in the panel's own face it
// reads as a number, in the Greek face its I's would be iotas.
std::string LemmaMarkup(const std::string& Lemma, const std::string& GreekOpen) {
    // Example: for "X (II)", open is 1, the size 6 is greater than 4, and the first non-numeral
    // after "(" is the ')' at 5, which is size−1, so " (II)" stays outside the Greek face. For "X
    // ()", the size 4 is not greater than 4, so it fails.
    const size_t open = Lemma.rfind(" (");
    if (open != std::string::npos && Lemma.size() > open + 3 && Lemma.back() == ')' &&
        Lemma.find_first_not_of("IVX", open + 2) == Lemma.size() - 1)
        return GreekOpen + Lemma.substr(0, open) + "</font>" + Lemma.substr(open);
    return GreekOpen + Lemma + "</font>";
}

}  // namespace

// An empty From would never advance, so the text is returned unchanged.
std::string ReplaceAll(std::string_view Text, std::string_view From, std::string_view To) {
    if (From.empty()) return std::string(Text);
    std::string out;
    out.reserve(Text.size());
    size_t pos = 0;
    // The search resumes after each hit, so inserted text is never rescanned: replacing "a" with
    // "aa" terminates.
    for (size_t hit; (hit = Text.find(From, pos)) != std::string_view::npos; pos = hit + From.size()) {
        out.append(Text, pos, hit - pos);
        out.append(To);
    }
    out.append(Text, pos, std::string_view::npos);
    return out;
}

std::string ReplaceGreekTags(std::string_view Text, bool Colored, TColor GreekColor) {
    // With Colored false, the Greek keeps the surrounding colour.
    const std::string open = Colored ? GreekOpen(GreekColor) : std::string("<font face=\"Nelko\" size=\"5\">");
    // "<F>" cannot match inside "<FG>", so the order of the two passes does not matter.
    return ReplaceAll(ReplaceAll(Text, "<FG>", open), "<F>", "</font>");
}

std::string StyleLinks(std::string_view Text) {
    // The trailing space in "<a " keeps other tags that start with "<a" from matching.
    return ReplaceAll(ReplaceAll(Text, "<a ", "<font color=\"#0000FF\"><u><a "), "</a>", "</a></u></font>");
}

const std::vector<TAbbreviation>& DictionaryAbbreviations() {
    // Built on first use and kept for the life of the program.
    static const std::vector<TAbbreviation> rows = [] {
        std::vector<TAbbreviation> list;
        for (const Row& r : kAbbreviations) {
            // For example, code "Hom" gives the token "#Hom\"".
            std::string token(1, '#');
            token += Cp(r.code);
            token += '"';
            list.push_back({std::move(token), Cp(r.replacement), Cp(r.explanation)});
        }
        return list;
    }();
    return rows;
}

std::string ExpandAbbreviations(std::string_view Text) {
    std::string text(Text);
    for (const TAbbreviation& row : DictionaryAbbreviations()) {
        // Skipping rows with no token present avoids copying the text for each of the many rows.
        if (text.find(row.Token) == std::string::npos) continue;
        // The colour value deliberately ends at ">": the parser reads it up to there, and the
        // "</u>" after it ends an underline inherited from an enclosing cross reference.
        text = row.Explanation.empty()
                   ? ReplaceAll(text, row.Token, row.Replacement)
                   : ReplaceAll(text, row.Token,
                                "<a href=*" + row.Token + "><font color=\"008000></u>" + row.Replacement +
                                    "</font></a>");
    }
    return text;
}

std::optional<std::string> AbbreviationHint(std::string_view Link) {
    // Only "*" links come from ExpandAbbreviations. Their href stops before the token's '"', so
    // the '"' is added back: "*#Hom" looks up "#Hom\"".
    if (Link.empty() || Link.front() != '*') return std::nullopt;
    std::string key(Link.substr(1));
    key += '"';
    for (const TAbbreviation& row : DictionaryAbbreviations())
        if (row.Token == key) return row.Explanation;
    return std::nullopt;
}

std::string GetWordInfo(const TWordSources& Sources, PTextUnit Ref, bool Brief) {
    // Without a unit or module there is nothing to describe.
    if (!Ref || !Sources.Module) return {};
    // Used when Strongs or Dictionary is null, so the lookups below need no null checks.
    static const TStrList none;
    const TStrList& strongs = Sources.Strongs ? *Sources.Strongs : none;
    const TStrList& dictionary = Sources.Dictionary ? *Sources.Dictionary : none;
    const std::string greekOpen = GreekOpen(Sources.GreekColor);
    const std::string mnemOpen = FontColor(Sources.MnemColor, false);
    const std::string lemma = Sources.Module->Lemmas.Get(Ref->Lemma);
    const std::string code = Sources.Module->Mnemonics.Get(Ref->Mnem);
    const uint16_t strong = static_cast<uint16_t>(Ref->Strong);
    const std::string entry = ReplaceGreekTags(strongs.Get(strong), true, Sources.GreekColor);

    std::string text = greekOpen + StripPunctuation(Sources.Module->GetWordText(Ref, true)) + "</font>";
    if (Brief) {
        // The brief form carries no morphology, no link styling and no dictionary article.
        text += "   [" + LemmaMarkup(lemma, greekOpen) + "]<br><br>" + entry;
        return text;
    }
    static const std::string rootForm = Cp(", корневая форма ");
    // StrongHeading begins with "</font>", which closes the mnemonic colour opened before the
    // code.
    text += rootForm + LemmaMarkup(lemma, greekOpen) + "<br>" + mnemOpen + code + ": " +
            DecodeMorphology(code, ", ") + StrongHeading() + mnemOpen + std::to_string(strong) + "</font><br>" + entry;
    // Links are styled before the article is appended, because StyledArticle styles the article's
    // links itself and they must not be wrapped twice.
    text = StyleLinks(text);
    // The dictionary is indexed by the same lemma number as Lemmas.
    const std::string_view article = dictionary.Get(Ref->Lemma);
    if (!article.empty()) {
        static const std::string heading =
            Cp("<font color=\"FF0000\"><br><br><b>Словарное определение для</b></font>");
        text += heading + " " + StyledArticle(article, Sources.GreekColor);
    }
    return text;
}

std::string StrongEntryText(const TWordSources& Sources, int Number) {
    // Numbers outside 0..Count−1 give empty text rather than reaching Get.
    if (!Sources.Strongs || Number < 0 || Number >= Sources.Strongs->Count) return {};
    static const std::string heading = Cp("Номер Стронга: ");
    return heading + FontColor(Sources.MnemColor, false) + std::to_string(Number) + "</font><br>" +
           ReplaceGreekTags(Sources.Strongs->Get(Number), true, Sources.GreekColor);
}

std::string DictionaryArticleText(const TWordSources& Sources, int Index) {
    if (!Sources.Dictionary) return {};
    const std::string_view article = Sources.Dictionary->Get(Index);
    // An empty article gives no heading either.
    if (article.empty()) return {};
    static const std::string heading = Cp("<font color=\"FF0000\"><b>Словарное определение для </b></font>");
    return heading + StyledArticle(article, Sources.GreekColor);
}

// Only clicks with Line at most 1 count, and only on units that are not verse headers.
bool IsExplainableClick(PTextUnit Ref, int Line) { return Ref && Line <= 1 && !IsVerseHeader(Ref); }

}  // namespace tavrolex
