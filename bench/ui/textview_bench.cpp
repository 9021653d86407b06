// The markup view with Qt fonts: a search result page of 50 verses shown with SetMarkup (parse and
// layout), re-laid out and repainted on a resize, and painted. The executable's one main() makes
// the QApplication.
#include <QApplication>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>

#include "markup/TextView.h"
#include "text/CodePage1251.h"

using namespace tavrolex;

namespace {

// Shaped like a result page: a coloured title with statistics, then 50 numbered verse references
// as links, each followed by its line: Russian with highlighted found words, or Greek in the
// Greek face with word links.
std::string ResultPage() {
    std::string page = Utf8ToCp1251(
        "<font color=\"#008000\">\"Слово: <font color=\"#FF0000\">12 слов в 50 стихах.</font><br>"
        "  1. слово - <font color=\"#FF0000\">30</font><br>  2. слова - <font color=\"#FF0000\">12"
        "</font><br><font color=#0000FF><a href=@><u>Вся статистика...</u></a></font><br></font><br>");
    const std::string russian = Utf8ToCp1251(
        "В начале было <font color=\"#FF0000\">Слово</font>, и <font color=\"#FF0000\">Слово</font>"
        " было у Бога, и <font color=\"#FF0000\">Слово</font> было Бог. Оно было в начале у Бога. "
        "Все чрез Него начало быть, и без Него ничто не начало быть, что начало быть.");
    const std::string greek =
        "<font face=\"Nelko\" size=\"5\">\x80\x45n \x8E\x72\x78\xBC \xB5n <a href=\"!1234\">"
        "<font color=\"#FF0000\">\xF5</font></a> l\xF1gow, ka\xDC <a href=\"!1240\"><font "
        "color=\"#FF0000\">\xF5</font></a> l\xF1gow \xB5n pr\xF2w t\xF2n ye\xF1n, ka\xDC ye\xF2w "
        "\xB5n \xF5 l\xF1gow.</font>";
    for (int n = 1; n <= 50; ++n) {
        const std::string ref = std::to_string(n / 10 + 1) + ":" + std::to_string(n);
        page += "<font color=#0000FF>" + std::to_string(n) + ". <a href=\"#4:" + ref + "\"><u>" +
                Utf8ToCp1251("Ин ") + ref + "</u></a></font> " + (n % 2 ? russian : greek) + "<br>";
    }
    return page;
}

// Views are made by each benchmark and go with it: a view kept in a function-static would be
// destroyed after main() has destroyed the QApplication, and crash the exit.
struct Fixture {
    std::string page = ResultPage();

    Fixture() { QFontDatabase::addApplicationFont(TAVROLEX_SOURCE_DIR "/data/Nelko.ttf"); }
    static std::unique_ptr<TTextView> MakeView() {
        auto view = std::make_unique<TTextView>();
        view->onFontChange = [](TTextView*, LogFont& f) {
            if (f.FaceName == "Nelko") f.Quality = kClearTypeQuality;
        };
        view->resize(420, 700);  // the search panel
        view->show();
        QApplication::processEvents();
        return view;
    }
    // A view showing the page, its fonts measured.
    std::unique_ptr<TTextView> ShowingThePage() const {
        auto view = MakeView();
        view->SetMarkup(page);
        return view;
    }
};

Fixture& Data() {
    static Fixture fixture;
    return fixture;
}

// The figure asked for: new markup parsed and laid out (fonts already measured).
void BM_TextView_SetMarkupResultPage(benchmark::State& state) {
    Fixture& data = Data();
    const auto view = data.ShowingThePage();
    for (auto _ : state) {
        view->SetMarkup(data.page);
        benchmark::DoNotOptimize(view->Layout().LineCount());
    }
    state.counters["bytes"] = static_cast<double>(data.page.size());
    state.counters["lines"] = view->Layout().LineCount();
    state.counters["runs"] = view->Layout().LastRun() + 1;
}

// The first page a fresh view shows, measuring each of its fonts on the way.
void BM_TextView_FirstSetMarkupFreshView(benchmark::State& state) {
    Fixture& data = Data();
    for (auto _ : state) {
        state.PauseTiming();
        auto view = Fixture::MakeView();
        state.ResumeTiming();
        view->SetMarkup(data.page);
        benchmark::DoNotOptimize(view->Layout().LineCount());
        state.PauseTiming();
        view.reset();
        state.ResumeTiming();
    }
}

void BM_TextView_ResizeRelayoutAndRepaint(benchmark::State& state) {
    const auto view = Data().ShowingThePage();
    int width = 420;
    for (auto _ : state) {
        width = width == 420 ? 380 : 420;
        view->resize(width, 700);
        QApplication::processEvents();
        benchmark::DoNotOptimize(view->Layout().LineCount());
    }
}

void BM_TextView_PaintPanel(benchmark::State& state) {
    const auto view = Data().ShowingThePage();
    QImage image(view->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setBrush(Qt::white);
        view->PaintText(painter, image.rect());
    }
}

BENCHMARK(BM_TextView_SetMarkupResultPage)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_TextView_FirstSetMarkupFreshView)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_TextView_ResizeRelayoutAndRepaint)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_TextView_PaintPanel)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
