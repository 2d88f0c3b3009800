// Times the start of a program from outside, through the X server, the way a student sees it:
// from the moment the process is started until its first window has been mapped and painted.
// Tallvex paints its main menu only after the login list has been filled, so the first paint of
// its first mapped window is the menu ready for the student.
//
// Usage (the program and the bare window default to the ones built next to this benchmark):
//   xvfb-run -a -s "-screen 0 1280x800x24" build/bench/bench_startup [--runs N] [--settle-ms MS]
//            [--program PATH] [--bare PATH]
// Runs alternate between the two programs; the medians, their ratio and the peak resident memory
// (VmHWM, read once the window has settled) are printed.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <signal.h>
#include <string>
#include <sys/select.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Sample {
    double readyMs = -1;
    long peakKb = 0;
};

long peakResidentKb(pid_t pid) {
    const std::string path = "/proc/" + std::to_string(pid) + "/status";
    FILE* f = std::fopen(path.c_str(), "r");
    if (!f)
        return 0;
    char line[256];
    long kb = 0;
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, "VmHWM:", 6) == 0)
            kb = std::strtol(line + 6, nullptr, 10);
    std::fclose(f);
    return kb;
}

// Waits for the next X event for at most the given time; false on time-out.
bool nextEvent(Display* display, XEvent& event, Clock::time_point deadline) {
    const int fd = ConnectionNumber(display);
    while (!XPending(display)) {
        const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return false;
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(fd, &fds);
        timeval tv{static_cast<time_t>(left / 1000000), static_cast<suseconds_t>(left % 1000000)};
        select(fd + 1, &fds, nullptr, nullptr, &tv);
    }
    XNextEvent(display, &event);
    return true;
}

Sample runOnce(Display* display, int damageEvent, const std::string& program, int settleMs) {
    Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, True);

    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    Sample sample;
    std::set<Window> mapped;
    std::vector<Damage> damages;
    const auto deadline = start + std::chrono::seconds(20);
    XEvent event;
    while (sample.readyMs < 0 && nextEvent(display, event, deadline)) {
        if (event.type == CreateNotify) {
            // Watch every new top-level window for drawing before it is mapped, so the first
            // paint cannot slip past us.
            damages.push_back(XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty));
            XFlush(display);
        } else if (event.type == MapNotify) {
            mapped.insert(event.xmap.window);
        } else if (event.type == damageEvent + XDamageNotify) {
            const auto* damage = reinterpret_cast<XDamageNotifyEvent*>(&event);
            if (mapped.count(damage->drawable))
                sample.readyMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        }
    }
    if (sample.readyMs >= 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
        sample.peakKb = peakResidentKb(pid);
    }
    XSelectInput(display, root, NoEventMask);
    kill(pid, SIGTERM);
    int status = 0;
    for (int i = 0; i < 200 && waitpid(pid, &status, WNOHANG) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (waitpid(pid, &status, WNOHANG) == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    // The windows are gone with the process; forget their damage objects and stale events.
    XSync(display, True);
    return sample;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

int onXError(Display*, XErrorEvent*) {
    return 0;
} // a window may vanish before we watch it

} // namespace

int main(int argc, char** argv) {
    int runs = 10;
    int settleMs = 500;
    std::string program = TALLVEX_PROGRAM;
    std::string bare = BARE_WINDOW_PROGRAM;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--runs")
            runs = std::max(1, std::atoi(argv[i + 1]));
        else if (flag == "--settle-ms")
            settleMs = std::max(0, std::atoi(argv[i + 1]));
        else if (flag == "--program")
            program = argv[i + 1];
        else if (flag == "--bare")
            bare = argv[i + 1];
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "bench_startup needs an X display (run it under xvfb-run)\n");
        return 1;
    }
    XSetErrorHandler(onXError);
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "the X server has no DAMAGE extension\n");
        return 1;
    }
    // Sound goes nowhere, as in a lab machine without speakers; the program picks its own driver
    // otherwise.
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    // One unmeasured start of each fills the file cache.
    runOnce(display, damageEvent, program, 0);
    runOnce(display, damageEvent, bare, 0);

    std::vector<double> programMs, bareMs, programKb, bareKb;
    for (int i = 0; i < runs; ++i) {
        for (int which = 0; which < 2; ++which) {
            const bool isProgram = (i + which) % 2 == 0;
            const Sample s = runOnce(display, damageEvent, isProgram ? program : bare, settleMs);
            if (s.readyMs < 0) {
                std::fprintf(stderr, "%s showed no painted window within 20 s\n", (isProgram ? program : bare).c_str());
                return 1;
            }
            (isProgram ? programMs : bareMs).push_back(s.readyMs);
            (isProgram ? programKb : bareKb).push_back(double(s.peakKb));
        }
    }
    const double p = median(programMs), b = median(bareMs);
    const double pMem = median(programKb) / 1024.0, bMem = median(bareKb) / 1024.0;
    std::printf("runs: %d each, alternating\n", runs);
    std::printf("Tallvex menu ready: median %.1f ms (min %.1f, max %.1f)\n", p,
                *std::min_element(programMs.begin(), programMs.end()),
                *std::max_element(programMs.begin(), programMs.end()));
    std::printf("bare Qt window:     median %.1f ms (min %.1f, max %.1f)\n", b,
                *std::min_element(bareMs.begin(), bareMs.end()), *std::max_element(bareMs.begin(), bareMs.end()));
    std::printf("ratio:              %.2f\n", p / b);
    std::printf("peak memory:        Tallvex %.1f MB, bare %.1f MB, difference %+.1f MB\n", pMem, bMem, pMem - bMem);
    XCloseDisplay(display);
    return 0;
}
