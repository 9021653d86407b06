// Markup from arbitrary bytes: the parser may only ever throw the conversion
// error of a bad size, and its result must keep the run invariants the view
// relies on. The plain-text conversion of result pages runs on the same bytes.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <tuple>

#include "markup/MarkupText.h"
#include "markup/MarkupParser.h"
#include "text/ParseInteger.h"

using namespace tavrolex;

namespace {

void Check(bool ok) {
    if (!ok) __builtin_trap();
}

void CheckResult(const std::string& text, int textLen, const TStyles& styles, const TFontRec& def,
                 int lastRun, size_t markupSize) {
    Check(textLen == static_cast<int>(text.size()));
    Check(text.size() <= markupSize);
    Check(lastRun >= -1 && styles.size() == static_cast<size_t>(lastRun + 2));
    Check(styles.front().Pos == 1 && styles.back().Pos == textLen + 1);
    std::set<const TFontRec*> fonts{&def};
    std::set<std::tuple<std::string, int, TColor>> distinct;
    for (const TFontRec* f = def.Next; f; f = f->Next) {
        fonts.insert(f);
        Check(distinct.insert({f->Name, f->Size, f->Color}).second);
    }
    for (size_t i = 0; i + 1 < styles.size(); ++i) {
        Check(styles[i].Pos < styles[i + 1].Pos);
        Check(fonts.count(styles[i].Style.Font) == 1);
        Check(styles[i].Style.Link.empty() || styles[i].Style.Flags.Has(tfLink));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string markup(reinterpret_cast<const char*>(data), size);
    TFontRec def{"Verdana", 10, clBtnText, nullptr};
    std::string text = markup;
    int textLen = 0, lastRun = 0;
    TStyles styles;
    try {
        ParseMarkup(text, textLen, styles, &def, lastRun);
    } catch (const EConvertError&) {
        Check(text.empty() && textLen == 0 && lastRun == -1 && styles.size() == 1);
    }
    CheckResult(text, textLen, styles, def, lastRun, markup.size());
    // Any range of any text, the Greek runs decoded.
    if (textLen > 0) StyledTextToUnicode(text, styles, data[0] % textLen, static_cast<int>(size));
    ReleaseFonts(def);

    std::string plain;
    MarkupToText(markup, plain);
    MarkupToUnicodeText(markup);
    return 0;
}
