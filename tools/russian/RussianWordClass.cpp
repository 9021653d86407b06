/*
 * Guesses Russian word classes as bit sets and checks them against Greek morphology codes. A Rules
 * table, built once on first use, maps whole words and word endings to class sets, and adds
 * generated participle, pronoun and noun endings. Guess tries the whole word first, then hyphen
 * patterns, then the longest ending that fits. RefineByOtherForms narrows a verb-or-noun reading
 * using other forms the caller's known predicate accepts. VerbFormAgrees and GerundOf compare a
 * Russian form with a Greek verb code or derive a gerund from it. RussianClassesFor,
 * PreferredRussianClassesFor and ClassFit score how well a class set suits a Greek code.
 */
#include "RussianWordClass.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <unordered_map>

namespace tavrolex {
namespace {

// Short aliases for the class bits, so the tables stay compact; a set combines them with |.
constexpr unsigned N = kRuNoun, A = kRuAdjective, P = kRuParticiple, S = kRuShort, PR = kRuPronoun,
                   NUM = kRuNumeral, V = kRuVerb, INF = kRuInfinitive, G = kRuGerund, ADV = kRuAdverb,
                   F = kRuFunction;

// One table row: every space-separated word in text gets the same class set.
struct Entry {
    const char* text;  // several words separated by spaces
    unsigned classes;
};

// Whole words: the closed classes, and the words whose ending would mislead.
constexpr Entry kWords[] = {
    {"а без безо бы б в во да для до же ж за и из изо из-за из-под к ко ли ль между меж на над надо не ни но "
     "о об обо от ото перед передо пред предо по под подо при про с со у через чрез чтобы чтоб дабы ибо или "
     "либо нежели если хотя хоть будто словно якобы пусть пускай вот вон се даже лишь ведь разве неужели "
     "также тоже зато однако итак притом причем нет ради вместо кроме сквозь возле среди посреди против "
     "мимо вслед вопреки сверх ей аминь ах о увы спустя когда пока как так потому поэтому посему",
     F},
    {"горе посредством", F | N},
    {"вот се", F | V},
    {"только вне внутри около вокруг близ подобно среди посреди", F | ADV},
    {"что то чем", F | PR},
    {"тогда теперь ныне там тут здесь где куда откуда туда сюда оттуда отсюда всегда никогда иногда тотчас "
     "опять снова еще уже очень весьма вместе вверх вниз вдруг скоро долго давно недавно прежде после "
     "потом сначала наконец истинно воистину подлинно поистине впрочем почему зачем отчего назад вперед "
     "впереди сзади позади наверху внизу далеко близко издали издалека сегодня завтра вчера доныне поныне "
     "отныне всюду везде повсюду нигде никуда ниоткуда иначе напротив особенно много мало немного "
     "довольно весьма сверху снизу вовсе совсем отнюдь никак едва почти тем "
     "рано поздно прочь домой вон вне тщетно вотще даром вновь сперва также итого некогда замуж",
     ADV},
    {"более больше менее меньше лучше хуже выше ниже дальше далее прежнего", ADV | A},
    {"я меня мне мной мною ты тебя тебе тобой тобою он его ему им нем него нему ним она ее ей ею нее ней нею "
     "оно они их ими них ними мы нас нам нами вы вас вам вами себя себе собой собою кто кого кому кем ком "
     "чего чему некто нечто никто ничто никого ничего никому ничему никем ничем некого нечего сей сия сие "
     "сии сего сему сим сих сими сию сем сею весь вся все всего всей всему всем всех всеми всю всею чей чья "
     "чье чьи чьего чьей чьему чьим чьих чью этот эта это эти этого этой этому этим этих этими эту этом "
     "этою тот та те того той тому тех теми ту том тою оный оная оное оные оного оной сам сама само сами "
     "самого самой самому самим самих самом самою самими самую таков такова таково таковы каков какова "
     "каково каковы",
     PR},
    {"один одна одно одни одного одной одному одним одних одну одними одном одною", NUM | PR | A},
    {"два две двух двум двумя три трех трем тремя четыре четырех четырем пять пяти шесть шести семь семи "
     "восемь восьми девять девяти десять десяти сорок сорока сто ста двести триста тысяча тысячи тысяч "
     "тысячу тысячами полтора оба обе обоих",
     NUM},
    {"есть суть был была было были буду будешь будет будем будете будут будь будьте сядь встань стань "
     "перестань верь поверь позволь приготовь уготовь пью лью бью выпью пролью изолью убью ешь есмь ест съест "
     "поест прости отсек утих уют приют дам отдам продам предам воздам подам передам раздам создам издам",
     V},
    {"мать благодать печать тать рать кровать путь ртуть жуть муть нить сеть плеть треть ночь дочь речь "
     "полночь желчь дичь глав трав слав держав рукав сустав состав устав дубрав застав нрав нив олив слив "
     "грив архив див ив порыв разрыв взрыв призыв отзыв созыв вши тучи кучи лучи ключи ангел пепел котел "
     "орел узел дятел предел удел придел отдел дел тел стрел пчел сил могил светил кадил горнил крокодил "
     "стропил крыл пыл тыл стул гул зал вал бал кинжал канал подвал покрывал зерцал опахал сено колено "
     "полено корыто сито копыто тишь ось гусь лось русь карась лосось рай край урожай сарай обычай случай "
     "чай день пядь память смесь спесь высь кнут жгут прут лет обет крат плат сват щит кит",
     N},
    {"знать печь помочь подать пасть", N | INF},
    {"упасть впасть красть класть украсть попасть отпасть сесть воссесть присесть съесть поесть", INF},
    {"сел осел мел жил начал", N | V},
    {"колол молол полол заколол мог смог помог изнемог возмог лег возлег слег прилег сберег стерег устерег "
     "пренебрег жег сжег рек изрек нарек пек испек сек влек привлек отвлек облек совлек истек протек потек "
     "утек притек стек рос вырос возрос подрос зарос умер простер запер отпер стер",
     V},
    {"прав жив свят богат готов достоин", A},
    {"должен должна должно должны можно нельзя нужно надобно", S | ADV},
    {"спасти пасти", INF},
    {"здесь авось", ADV},
    {"ведь", F},
    {"будучи", G},
};

// Endings; the longest that fits decides.
constexpr Entry kEndings[] = {
    // Reflexive forms.
    {"ся сь", V},
    {"лся лась лось лись", V},
    {"ться тись чься", INF},
    {"вшись ясь аясь ося", G},  // прося, нося: gerunds that only look reflexive
    // Participles and adjectives.
    {"ый ое ые ым ыми юю", A},
    {"ий ие", A | N},
    {"кие гие хие шие жие чие щие", A},
    {"ой", A | N | PR},
    {"ая", A | G},
    {"яя", A},  // шестидесятилетняя; the gerunds in -яя (сияя) are few
    {"ее", A | ADV},
    {"ого его ому ему", A | PR},
    {"им", A | V | N},
    {"ых их", A | PR},
    {"ую", A | V},
    {"ствую", V},
    {"ою ею", A | N | V},
    {"ом", N | A},
    {"ем", N | A | V},
    {"ей", N | A | PR},
    // Nouns.
    {"ость ости остью остей остям остями остях сть рть", N},
    {"ства ство ству ством стве ств ствам ствами ствах", N},
    {"тель теля телю телем теле телей телям телями телях", N},
    {"тели", N | V},
    {"ник ника нику ником нике ники ников никам никами никах ница ницы нице ницу ницей ниц ницам ницами "
     "ницах",
     N},
    {"ец ца це цу цы цем цом цой цею цам цами цах цов", N},
    {"ами ями ах ях", N},
    {"ия ию ией иею ии иям иями иях", N},
    {"ью ья ье ьи ьев ьям ьями ьях ьем ьей", N},
    {"ов", N | A},
    {"ев", N | G},
    {"еев аев оев уев иев", N},
    // Gerunds, and short adjectives that end like them (гневлив, неправ).
    {"ав яв ив ыв нув вши дши учи ючи уя юя", G},
    {"лив", A | G},
    {"прав", A},
    // Past tense.
    {"ал ял ел ил ыл ул", V},
    {"ол", N},
    {"ла", V | N | A},
    {"ло", V | N | A | ADV},
    {"ли", V | N},
    {"или яли яла яло", V},
    {"ер ес ез ох иг лк верг", N | V},
    {"ог ег ек ос", N},
    {"зок док", N | A},  // дерзок, гладок
    // Present and future, the imperative.
    {"ешь ишь ашь ете ите йте ьте яй уй юй даст верз гиб влек тек", V},
    {"рек", N | V},
    {"ай", V | N},
    {"ет ит ут ют ат", V},
    {"ят", V | S},
    {"ыт", V | S},
    {"завет совет ответ привет навет свет цвет предмет скрежет отчет брат аромат солдат халат закат левит "
     "салют ягнят козлят ребят котят цыплят монет планет комет свете завете совете ответе цвете предмете пись",
     N},
    {"десят дцать", NUM},
    // The infinitive.
    {"ать ять еть ить ыть уть йти дти зти чь", INF},
    {"оть", N | INF},
    {"сти", INF | V | N},
    {"ости асти", N},
    {"ти", N | NUM | V},
    // Short forms and adverbs.
    {"ано ено ято ыто ито", S},
    {"нно", ADV | S},
    {"но мо", N | ADV | A | S},  // also words of state: можно, позволительно, необходимо
    {"ски жды", ADV},
    {"ан ян ен", N | S},
    {"ин", N},
    {"ана ена яна ата ята ита ыта аны ены яны аты яты иты ыты", N | S},
    {"ы", N | A},
    {"о", N | ADV | A},
    {"е", N | ADV},
    {"а", N | A},
    {"жа ша ча ща", N | G | A},
    {"я", N | G},
    {"у ю и", N | V},
    {"ь", N},
    {"авь", V},
    {"тань", V},
};

// Participle stems before the adjective endings: делающий, сделавший, сделавшийся, любимый, посланный.
// After щ and ш the endings are the soft ones (щий, щего), elsewhere the hard ones (мый, ного).
constexpr std::array<const char*, 13> kSoftEndings = {"ий", "ая", "ее", "ие", "его", "ей", "ему", "им", "их", "ую", "ими", "ею", "ем"};
// The two arrays run in the same case and gender order, so a stem gets a full paradigm from one of
// them: "вш"+"ий" gives "вший", "нн"+"ого" gives "нного".
constexpr std::array<const char*, 13> kHardEndings = {"ый", "ая", "ое", "ые", "ого", "ой", "ому", "ым", "ых", "ую", "ыми", "ою", "ом"};

class Rules {
public:
    // Later writes overwrite earlier ones. A word in two rows keeps the last row's classes, so
    // "среди" ends as function word or adverb. Generated forms below replace table entries with
    // the same text.
    Rules() {
        for (const auto& entry : kWords) Add(&words_, entry.text, entry.classes);
        for (const auto& entry : kEndings) Add(&endings_, entry.text, entry.classes);
        auto addStems = [&](std::initializer_list<const char*> stems, bool soft, bool reflexive) {
            for (const char* stem : stems) {
                for (const char* ending : soft ? kSoftEndings : kHardEndings) {
                    const std::string form = std::string(stem) + ending;
                    // Each stem joined to each ending becomes a participle-or-adjective ending,
                    // plus a -ся form for the reflexive stems: "ющ"+"ий" gives "ющий" and
                    // "ющийся".
                    endings_[form] = P | A;
                    if (reflexive) endings_[form + "ся"] = P | A;
                }
            }
        };
        addStems({"ущ", "ющ", "ащ", "ящ", "вш"}, true, true);
        addStems({"дш", "сш", "зш", "кш", "гш", "рш"}, true, false);
        // The passive stems take only the hard endings: "ем"+"ый" gives "емый", "нн"+"ом" gives
        // "нном".
        addStems({"ем", "им", "нн"}, false, false);
        // Pronouns that inflect as adjectives: мой, наш, который, такой.
        auto addPronouns = [&](std::initializer_list<const char*> stems, std::initializer_list<const char*> endings) {
            for (const char* stem : stems) {
                // These go into words_, not endings_, so they match only as whole words and never
                // as the tail of a longer word.
                for (const char* ending : endings) words_[std::string(stem) + ending] = PR | A;
            }
        };
        addPronouns({"мо", "тво", "сво"}, {"й", "я", "е", "и", "его", "ей", "ему", "им", "их", "ю", "ими", "ем", "ею"});
        addPronouns({"наш", "ваш"}, {"", "а", "е", "и", "его", "ей", "ему", "им", "их", "у", "ими", "ем", "ею"});
        addPronouns({"котор", "некотор", "как", "так", "никак", "инак"},
                    {"ый", "ой", "ая", "ое", "ые", "ие", "ого", "ому", "ым", "им", "ых", "их", "ую", "ыми", "ими", "ом",
                     "ою"});
        // Nouns in -ние, -тие and the like; "последние" and "третий" keep their own endings.
        for (const char* stem : {"ени", "ани", "яни", "ти", "ви", "ли", "ди", "ми", "ри"}) {
            for (const char* ending : {"е", "я", "ю", "ем", "и", "й", "ям", "ями", "ях"}) {
                const std::string form = std::string(stem) + ending;
                if (form != "тий") endings_[form] = N;
            }
        }
    }

    // A word is closed only when it is listed whole with a function, pronoun or adverb bit.
    // Endings are not consulted, so an unlisted word is never closed.
    bool Closed(std::string_view word) const {
        auto found = words_.find(std::string(word));
        if (found == words_.end()) return false;
        return (found->second & (F | PR | ADV)) != 0;
    }

    unsigned Guess(std::string_view word) const {
        if (word.empty()) return kRuAnyClass;
        // A whole-word entry wins over every pattern below, so "из-за" stays a function word
        // despite its hyphen.
        if (auto found = words_.find(std::string(word)); found != words_.end()) return found->second;
        constexpr std::string_view kAdverbPrefix = "по-";  // по-еврейски
        if (word.substr(0, kAdverbPrefix.size()) == kAdverbPrefix) return ADV;
        // Any other hyphenated word is taken as an indefinite pronoun or adverb.
        if (word.find('-') != std::string_view::npos) return PR | ADV;   // кто-то, когда-нибудь
        // Start offsets run from the front, so the first hit is the longest ending that fits, and
        // the whole word itself is tried too. For "делающий" the suffixes up to "ающий" miss, and
        // the generated "ющий" hits, giving participle or adjective.
        for (size_t start = 0; start < word.size(); ++start) {
            // Continuation bytes are skipped, so a suffix never starts in the middle of a two-byte
            // letter.
            if ((static_cast<unsigned char>(word[start]) & 0xC0) == 0x80) continue;  // inside a letter
            if (auto found = endings_.find(std::string(word.substr(start))); found != endings_.end()) {
                return found->second;
            }
        }
        // When no ending fits, a final consonant suggests a noun; otherwise any class is possible.
        return EndsInConsonant(word) ? N : kRuAnyClass;
    }

private:
    // Splits at single spaces. A repeated word takes the classes of the later call.
    static void Add(std::unordered_map<std::string, unsigned>* map, std::string_view text, unsigned classes) {
        while (!text.empty()) {
            const size_t space = text.find(' ');
            (*map)[std::string(text.substr(0, space))] = classes;
            if (space == std::string_view::npos) break;
            text.remove_prefix(space + 1);
        }
    }

    // Cyrillic consonant letters are two bytes each; the last letter decides.
    static bool EndsInConsonant(std::string_view word) {
        // Compares the last two bytes with each two-byte consonant, й included. A one-byte final
        // letter never matches.
        if (word.size() < 2) return false;
        const std::string_view last = word.substr(word.size() - 2);
        static constexpr std::string_view kConsonants = "бвгджзйклмнпрстфхцчшщ";
        for (size_t i = 0; i + 2 <= kConsonants.size(); i += 2) {
            if (kConsonants.substr(i, 2) == last) return true;
        }
        return false;
    }

    std::unordered_map<std::string, unsigned> words_, endings_;
};

// Built on the first call and shared by every later call.
const Rules& TheRules() {
    static const Rules rules;
    return rules;
}

bool EndsWith(std::string_view word, std::string_view ending) {
    // The word must be strictly longer than the ending, so "ся" alone is not taken as reflexive.
    return word.size() > ending.size() && word.substr(word.size() - ending.size()) == ending;
}

size_t Letters(std::string_view word) {
    size_t count = 0;
    // Counts lead bytes, that is UTF-8 characters: "дом" gives 3.
    for (char c : word) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

// The last letter of a word (two bytes for Cyrillic).
std::string_view LastLetter(std::string_view word) { return word.size() >= 2 ? word.substr(word.size() - 2) : word; }

// After these letters a gerund takes а rather than я: "служил" gives "служа".
bool IsHush(std::string_view letter) { return letter == "ж" || letter == "ш" || letter == "ч" || letter == "щ"; }

}  // namespace

unsigned GuessRussianClasses(std::string_view lower) { return TheRules().Guess(lower); }

bool IsClosedClassRussian(std::string_view lower) { return TheRules().Closed(lower); }

unsigned RefineByOtherForms(std::string_view word, unsigned classes, const std::function<bool(std::string_view)>& known) {
    // Only a set holding both the verb and the noun bit is refined; any other set comes back
    // untouched.
    if (!(classes & V) || !(classes & N)) return classes;
    std::string_view base = word;
    bool reflexive = false;
    if (EndsWith(base, "ся") || EndsWith(base, "сь")) {
        // Four bytes are the two letters of ся or сь.
        base.remove_suffix(4);
        reflexive = true;
    }
    std::string_view stem;  // before the -л of the past
    // At most one of these fits, since each ends in a different letter: "могила" gives the stem
    // "моги".
    for (std::string_view ending : {"л", "ла", "ло", "ли"}) {
        if (EndsWith(base, ending)) stem = base.substr(0, base.size() - ending.size());
    }
    // stem is measured in bytes, so under four means under two Cyrillic letters, or no past ending
    // at all.
    if (stem.size() < 4) return classes;
    const std::string s(stem);
    // The verb reading is backed when the caller knows an infinitive, gerund or past active
    // participle on the same stem. For "жил" the stem is "жи", and a known "жить" backs it.
    const bool verb = known(s + "ть") || known(s + "ться") || known(s + "в") || known(s + "вши") || known(s + "вшись") ||
                      known(s + (reflexive ? "вшийся" : "вший"));
    // The noun reading: the word less its last vowel, with a case ending (могил-у, могил-е).
    const std::string nounBase(base.substr(0, base.size() - (EndsWith(base, "л") ? 0 : 2)));
    // nounBase keeps a word that ends in л and drops one letter from any other: "могила" gives
    // "могил", and "жил" stays "жил".
    bool noun = false;
    for (const char* ending : {"у", "ы", "е", "ой", "ою", "ам", "ами", "ах", "ом"}) {
        // The word itself is excluded, so it cannot support its own reading. For "жил" a known
        // "жилы" backs the noun; with "жить" also known, both readings stand and the set is
        // unchanged.
        if (std::string(word) != nounBase + ending && known(nounBase + ending)) noun = true;
    }
    // Evidence for one side only removes the other; a verb reading also drops the adjective bit.
    if (verb && !noun) return classes & ~(N | A);
    if (noun && !verb) return classes & ~V;
    return classes;
}

bool VerbFormAgrees(std::string_view morph, std::string_view lower, unsigned classes) {
    // Non-verb codes always agree.
    if (morph.substr(0, 2) != "V-") return true;
    const size_t dash = morph.find('-', 2);
    std::string_view code = morph.substr(2, dash - 2);
    // A leading digit is skipped, so V-2AAP-NSM gives "AAP": tense A, voice A, mood P.
    if (!code.empty() && code[0] >= '0' && code[0] <= '9') code.remove_prefix(1);
    if (code.size() < 3) return true;
    const char voice = code[1], mood = code[2];
    std::string_view base = lower;
    bool reflexive = false;
    for (std::string_view ending : {"ся", "сь"}) {
        if (EndsWith(base, ending)) {
            base.remove_suffix(ending.size());
            reflexive = true;
            break;
        }
    }
    // A present passive one: an aorist passive is as often intransitive (ἐγερθείς "встав").
    if (mood == 'P' && voice == 'P' && code[0] == 'P') return !(classes == kRuGerund && !reflexive);
    const bool finite = mood == 'I' || mood == 'S' || mood == 'O' || mood == 'M';
    // The number is the second character after the hyphen that follows the code: V-AAI-3P gives
    // 'P'.
    const bool plural = dash != std::string_view::npos && morph.size() >= dash + 3 && morph[dash + 2] == 'P';
    // Agrees unless all of these hold: a finite plural Greek verb, a verb reading, and a base of
    // four letters or more.
    if (!finite || !plural || !(classes & kRuVerb) || Letters(base) < 4) return true;
    // A plural Greek verb then rejects a Russian singular past: "сказал" fails for V-AAI-3P, while
    // "сказали" passes.
    const bool pastSingular = EndsWith(base, "л") || EndsWith(base, "ла") || EndsWith(base, "ло");
    return !pastSingular;
}

std::string GerundOf(std::string_view word, bool perfective) {
    std::string_view base = word;
    bool reflexive = false;
    for (std::string_view ending : {"ся", "сь"}) {
        if (EndsWith(base, ending)) {
            base.remove_suffix(ending.size());
            reflexive = true;
            break;
        }
    }
    // The reflexive mark comes back on the gerund as -сь.
    const std::string tail = reflexive ? "сь" : "";
    // The past: a stem in a vowel before -л, -ла, -ло, -ли.
    std::string_view stem;
    // At most one ending fits, leaving the past stem, or an empty stem when the word is not a past
    // form.
    for (std::string_view ending : {"л", "ла", "ло", "ли"}) {
        if (EndsWith(base, ending)) stem = base.substr(0, base.size() - ending.size());
    }
    static constexpr std::string_view kVowels[] = {"а", "я", "е", "и", "у", "ы"};
    // The stem's last letter must be one of the listed vowels, so о is not one. A stem in "ше", as
    // in "прише", is not counted.
    const bool vowelStem =
        !stem.empty() && std::find(std::begin(kVowels), std::end(kVowels), LastLetter(stem)) != std::end(kVowels) &&
        !EndsWith(stem, "ше");  // пришел, ушел
    // Without a past ending, a perfective word is read as a future: the ending is cut and -я is
    // added. "придут" becomes "прид", then "придя". Reflexive futures give nothing.
    if (perfective && stem.empty()) {
        // The future of verbs in -дти, -сти, -деть: придут "придя", увидят "увидя", принесут "принеся".
        for (std::string_view ending : {"ут", "ют", "ят", "ет", "ит"}) {
            if (!EndsWith(base, ending) || reflexive) continue;
            const std::string_view present = base.substr(0, base.size() - ending.size());
            const std::string_view last = LastLetter(present);
            // Not падут, сядут, будут: упав, сев.
            const bool other = EndsWith(present, "пад") || EndsWith(present, "сяд") || EndsWith(present, "буд");
            // The present part needs three letters or more and must end in д, т, с or з.
            if (Letters(present) >= 3 && !other && (last == "д" || last == "т" || last == "с" || last == "з")) {
                return std::string(present) + "я";
            }
        }
        // An empty string means no gerund, for every branch of this function.
        return {};
    }
    if (perfective) {
        // Stems under three letters give nothing, as "бы" from "был".
        if (Letters(stem) < 3) return {};
        // The compounds of вести keep the д of their present: привел, приведут "приведя" (not
        // омертвел, of омертветь).
        static constexpr std::string_view kPrefixes[] = {"в", "вз", "воз", "вы", "до", "за", "из", "на", "низ", "об", "от",
                                                         "пере", "по", "под", "пре", "пред", "при", "про", "произ", "раз", "с", "со", "у"};
        // For "привел" the stem is "приве"; without "ве" that leaves "при", a listed prefix, so
        // the result is "приведя".
        if (EndsWith(stem, "ве") && !reflexive &&
            std::find(std::begin(kPrefixes), std::end(kPrefixes), stem.substr(0, stem.size() - std::string_view("ве").size())) !=
                std::end(kPrefixes)) {
            return std::string(stem) + "дя";
        }
        // A vowel stem takes -в, or -вшись when reflexive: "сказал" gives "сказав", "умылся" gives
        // "умывшись".
        if (vowelStem) return std::string(stem) + (reflexive ? "вшись" : "в");
        // A stem in a consonant (исторгли, принесли, умерли): -ши; not the -шли of пришли.
        const bool vowel = std::find(std::begin(kVowels), std::end(kVowels), LastLetter(stem)) != std::end(kVowels) ||
                           LastLetter(stem) == "о";
        // A stem in a vowel (о included), in ш, or a reflexive one gives nothing. Other stems take
        // -ши: "принесли" gives "принесши".
        if (vowel || LastLetter(stem) == "ш" || reflexive) return {};
        return std::string(stem) + "ши";
    }
    // An imperfective past needs a vowel stem of four letters or more. last and before are its
    // final two letters.
    if (vowelStem && Letters(stem) >= 4) {
        const std::string_view last = LastLetter(stem);
        const std::string_view before = LastLetter(stem.substr(0, stem.size() - 2));
        // -ать verbs that keep their stem (делал, делая); писал, искал, плакал change it.
        static constexpr std::string_view kSteady[] = {"в", "ч", "ж", "ш", "щ", "л", "д", "н", "р", "т", "м"};
        // -овать, -евать verbs say -уя, -юя (беседовал, беседуя).
        if (EndsWith(stem, "ова")) return std::string(stem.substr(0, stem.size() - std::string_view("ова").size())) + "уя" + tail;
        // The -ева rule needs a letter before it that is not hushing; otherwise the word falls
        // through to the -а rule below.
        if (EndsWith(stem, "ева") && !IsHush(LastLetter(stem.substr(0, stem.size() - std::string_view("ева").size())))) {
            return std::string(stem.substr(0, stem.size() - std::string_view("ева").size())) + "юя" + tail;
        }
        // A final а or я after a listed consonant keeps the stem: "делал" gives "дела", before д,
        // then "делая".
        if ((last == "а" || last == "я") &&
            std::find(std::begin(kSteady), std::end(kSteady), before) != std::end(kSteady)) {
            return std::string(stem) + "я" + tail;
        }
        // A stem in и drops it and takes я, or а after a hushing letter: "говорил" gives "говоря",
        // "служил" gives "служа".
        if (last == "и") return std::string(stem.substr(0, stem.size() - 2)) + (IsHush(before) ? "а" : "я") + tail;
        return {};
    }
    // The present, third person: говорит, знает, идут, пишет.
    static constexpr std::string_view kNoGerund[] = {"может", "могут", "будет", "будут", "хочет", "хотят", "есть", "суть", "значит"};
    // The listed verbs give no gerund.
    if (std::find(std::begin(kNoGerund), std::end(kNoGerund), base) != std::end(kNoGerund)) return {};
    // The first ending that fits is cut: "знает" gives "зна", then "зная"; "слышит" gives "слыш",
    // then "слыша".
    for (std::string_view ending : {"ет", "ит", "ут", "ют", "ат", "ят"}) {
        if (!EndsWith(base, ending)) continue;
        std::string_view present = base.substr(0, base.size() - ending.size());
        // Short or changing presents (дает, пьет) and the perfective скажет, покажет have none.
        const bool vowel = std::find(std::begin(kVowels), std::end(kVowels), LastLetter(present)) != std::end(kVowels);
        // Gives nothing for a one-letter present, a two-letter present ending in a vowel, or one
        // ending in ь, аж or яж. "дает" leaves "да" and is refused.
        if (Letters(present) < 2 || (Letters(present) == 2 && vowel) || EndsWith(present, "ь") || EndsWith(present, "аж") ||
            EndsWith(present, "яж")) {
            return {};
        }
        return std::string(present) + (IsHush(LastLetter(present)) ? "а" : "я") + tail;
    }
    return {};
}

// Returns every Russian class allowed for the Greek part of speech named by the code's prefix. A
// Greek noun, for example, may also be matched by an adjective, participle, numeral or adverb.
unsigned RussianClassesFor(std::string_view morph, bool substantive) {
    auto starts = [&](std::string_view prefix) { return morph.substr(0, prefix.size()) == prefix; };
    if (starts("N-")) return N | A | P | NUM | ADV;
    if (starts("A-")) return A | P | S | N | PR | NUM | ADV;
    if (starts("V-")) {
        // The mood is the letter before the first hyphen after the tense and voice: V-2AAP-NSM.
        const size_t end = morph.find('-', 2);
        // Reads the character before the second hyphen, or the last character when there is none.
        // V-2AAP-NSM gives 'P', and 'N' is the other mood with its own set.
        const char mood = morph[(end == std::string_view::npos ? morph.size() : end) - 1];
        // The substantive flag adds the noun class for mood 'P' only.
        if (mood == 'P') return P | G | V | A | S | INF | (substantive ? N : 0u);
        if (mood == 'N') return INF | V | N | G | P | S;
        return V | INF | G | P | S;
    }
    if (starts("ADV")) return ADV | F | PR | N | A | S | NUM;
    if (starts("PREP")) return F | ADV;
    if (starts("CONJ") || starts("COND") || starts("PRT")) return F | ADV | PR;
    // Each listed pronoun prefix gets the same wide set.
    for (std::string_view pronoun : {"P-", "R-", "D-", "K-", "I-", "X-", "F-", "S-", "C-", "Q-"}) {
        if (starts(pronoun)) return PR | N | A | F | ADV | NUM;
    }
    return kRuAnyClass;  // interjections, Hebrew and Aramaic words, anything unknown
}

// The narrower first choice for each Greek code. Codes without a case here fall back to the wide
// set of RussianClassesFor.
unsigned PreferredRussianClassesFor(std::string_view morph, bool substantive) {
    auto starts = [&](std::string_view prefix) { return morph.substr(0, prefix.size()) == prefix; };
    if (starts("N-")) return N;
    if (starts("A-")) return A | P;
    if (starts("V-")) {
        const size_t end = morph.find('-', 2);
        const char mood = morph[(end == std::string_view::npos ? morph.size() : end) - 1];
        if (mood == 'P') return P | G | (substantive ? N : 0u);
        if (mood == 'N') return INF;
        return V | S;
    }
    if (starts("ADV")) return ADV;
    return RussianClassesFor(morph, substantive);
}

double ClassFit(std::string_view morph, bool substantive, unsigned classes) {
    if (classes & PreferredRussianClassesFor(morph, substantive)) return 1.0;
    auto starts = [&](std::string_view prefix) { return morph.substr(0, prefix.size()) == prefix; };
    unsigned near = 0;
    if (starts("N-")) near = A | P | NUM;
    else if (starts("A-")) near = N | NUM | S | ADV;
    else if (starts("ADV")) near = A | N | S;
    else if (starts("V-")) {
        const size_t end = morph.find('-', 2);
        const char mood = morph[(end == std::string_view::npos ? morph.size() : end) - 1];
        // Nearby for mood 'P' are adjective and short form. For 'N' they are verb, noun, gerund
        // and short form. For any other mood they are infinitive, gerund and participle.
        near = mood == 'P' ? A | S : mood == 'N' ? V | N | G | S : INF | G | P;
    }
    return (classes & near) ? 0.6 : 0.3;
}

}  // namespace tavrolex
