// Start-up as a reader waits for it: the program run as a whole process, from exec until the
// Greek text of its first chapter is painted, against a bare Qt Widgets window (a menu bar and a
// line of text: bare_window.cpp) built by the same CMake. Each repetition runs the two in turn; the counters give both figures and their ratio for
// wall time, CPU time (user + system) and peak resident memory, and the aggregates give their
// medians. Both run from a folder of their own (the program with its files and no settings, so
// it opens as on a first start) under a HOME of their own with the Greek font installed. It
// needs a display:
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/bin/tavrolex_startup_bench [PROGRAM]
// PROGRAM: another build's tavrolex_first_paint to measure instead of this build's (the data
// module and the other files are this build's), for a before-and-after comparison.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// A run that takes longer has hung (a prompt nobody answers, a module that did not load).
constexpr unsigned kRunTimeoutSeconds = 30;

fs::path& ProgramToMeasure() {
    static fs::path program;
    return program;
}

struct ProcessFigures {
    double wallMs = 0;
    double cpuMs = 0;
    double peakMB = 0;
};

double Milliseconds(const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; }

void OnAlarm(int) {}  // only to interrupt the wait

// Runs Program with no arguments and its output thrown away; nothing when it could not be run,
// hung, or ended other than with status 0.
std::optional<ProcessFigures> RunOnce(const fs::path& Program) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0) return std::nullopt;
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        const std::string path = Program.string();
        execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    struct sigaction action {};
    action.sa_handler = OnAlarm;  // no SA_RESTART: the alarm ends wait4 with EINTR
    sigaction(SIGALRM, &action, nullptr);
    alarm(kRunTimeoutSeconds);
    int status = 0;
    rusage usage{};
    pid_t waited = wait4(pid, &status, 0, &usage);
    alarm(0);
    if (waited < 0 && errno == EINTR) {
        kill(pid, SIGKILL);
        wait4(pid, &status, 0, &usage);
        return std::nullopt;
    }
    const auto end = std::chrono::steady_clock::now();
    if (waited != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return ProcessFigures{std::chrono::duration<double, std::milli>(end - start).count(),
                          Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime),
                          usage.ru_maxrss / 1024.0};
}

// The two programs copied with the program's files into a fresh folder, and a fresh HOME with
// the Greek font, so that neither the settings nor the fonts of whoever runs this count.
class Playground {
public:
    Playground() {
        char pattern[] = "/tmp/tavrolex-startup-XXXXXX";
        if (!mkdtemp(pattern)) return;
        root_ = pattern;
        const fs::path bin = root_ / "bin", fonts = root_ / "home/.local/share/fonts";
        std::error_code error;
        fs::create_directories(bin, error);
        fs::create_directories(fonts, error);
        const fs::path from = fs::path(TAVROLEX_FIRST_PAINT_PROGRAM).parent_path();
        const fs::path measured = ProgramToMeasure().empty() ? fs::path(TAVROLEX_FIRST_PAINT_PROGRAM) : ProgramToMeasure();
        for (const char* file : {"Mirtosa.dll", "Books.ini", "Nelko.ttf", "tavrolex-help.html"})
            fs::copy_file(from / file, bin / file, error);
        fs::copy_file(from / "Nelko.ttf", fonts / "Nelko.ttf", error);
        program_ = bin / "tavrolex_first_paint";
        bare_ = bin / fs::path(TAVROLEX_BARE_WINDOW).filename();
        fs::copy_file(measured, program_, error);
        fs::copy_file(TAVROLEX_BARE_WINDOW, bare_, error);
        setenv("HOME", (root_ / "home").c_str(), 1);
        for (const char* xdg : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) unsetenv(xdg);
    }
    ~Playground() {
        std::error_code error;
        if (!root_.empty()) fs::remove_all(root_, error);
    }
    const fs::path& Program() const { return program_; }
    const fs::path& Bare() const { return bare_; }

private:
    fs::path root_, program_, bare_;
};

void BM_StartupToGreekTextVsBareWindow(benchmark::State& state) {
    static Playground playground;
    // One pair not counted: the first run of each fills the font caches of the fresh HOME.
    static const bool warm = RunOnce(playground.Program()) && RunOnce(playground.Bare());
    if (!warm) return state.SkipWithError("the programs did not run to their first paint (is there a display?)");
    for (auto _ : state) {
        const auto program = RunOnce(playground.Program());
        const auto bare = RunOnce(playground.Bare());
        if (!program || !bare) return state.SkipWithError("a run failed or hung");
        state.SetIterationTime(program->wallMs / 1e3);
        state.counters["wall_ms"] = program->wallMs;
        state.counters["bare_wall_ms"] = bare->wallMs;
        state.counters["wall_x"] = program->wallMs / bare->wallMs;
        state.counters["cpu_ms"] = program->cpuMs;
        state.counters["bare_cpu_ms"] = bare->cpuMs;
        state.counters["cpu_x"] = program->cpuMs / bare->cpuMs;
        state.counters["rss_MB"] = program->peakMB;
        state.counters["bare_rss_MB"] = bare->peakMB;
        state.counters["rss_x"] = program->peakMB / bare->peakMB;
    }
}
BENCHMARK(BM_StartupToGreekTextVsBareWindow)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (argc > 2 || (argc == 2 && argv[1][0] == '-')) {
        std::fprintf(stderr, "usage: %s [benchmark options] [PROGRAM]\n", argv[0]);
        return 2;
    }
    if (argc == 2) ProgramToMeasure() = fs::absolute(argv[1]);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
