/*
 * Sets up one program state on a recording platform for tests and drives it with scripted keys.
 * Running a routine or lesson ends when the platform throws WindowClosed, after which the log can
 * be read. RunKeys runs a whole program instead and records how much had been drawn as each key
 * was read. Small helpers build key scripts and clock times, and locate the output folder.
 */
#include "support/rig.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "formula/formula.h"
#include "support/log.h"

#ifndef VELMARIS_TEST_OUTPUT
#define VELMARIS_TEST_OUTPUT "test-output"
#endif

namespace vm::test {

// A render rig draws on a 1440 by 900 canvas; otherwise the canvas is 0 by 0. The state is built
// from p, so p must stay declared before s.
Rig::Rig(const ProgramInfo& info, bool render, const std::string& time)
    : p(render ? 1440 : 0, render ? 900 : 0, true), s(p, info.id, info.binding, info.data) {
    // The menu table is attached only for the start-up, which may read it.
    s.menu = &info.menu;
    p.SetFixedTime(time);
    InitProgram(s, info.title);
    s.menu = nullptr;  // the table is the caller's; a rig runs no main menu
    // Drops the start-up's drawing so tests see only what they run.
    p.ClearLog();
}

void Rig::Keys(const std::string& script) { p.PushKeys(ParseKeys(script)); }

void Rig::AnyKeys(int n) { p.PushKeys(std::vector<std::string>(static_cast<size_t>(n), " ")); }

// Keys running out surface as WindowClosed, reported as false rather than a failure.
bool Rig::Run(Routine r) {
    try {
        r(s);
        return true;
    } catch (const WindowClosed&) {
        return false;
    }
}

bool Rig::Run(const Lesson& lesson) {
    try {
        RunLesson(s, lesson);
        return true;
    } catch (const WindowClosed&) {
        return false;
    }
}

std::vector<Op> Rig::OfKind(Op::Kind kind) const { return test::OfKind(p.Log(), kind); }

std::vector<std::string> Rig::Ops() const { return Describe(p.Log()); }

std::vector<std::string> Rig::Write(const std::string& text, float x, float y) {
    // Clearing first makes the returned ops this text's alone.
    p.ClearLog();
    s.AA_s = text;
    s.X = x;
    s.Y = y;
    DrawMarkupText(s);
    return Ops();
}

float Rig::Width(const std::string& text) {
    s.A_s = text;
    s.X = 0;
    s.Y = 0;
    MeasureText(s);
    return s.LLT;
}

std::string Rig::Png(const std::string& name) {
    const std::string path = OutputPath(name);
    p.WritePng(path);
    return path;
}

void ExpectPoints(State& s, const std::vector<PointAt>& points, float tol) {
    for (const PointAt& p : points) {
        EXPECT_NEAR(s.X_a(p.i), p.x, tol) << "point " << p.i;
        EXPECT_NEAR(s.Y_a(p.i), p.y, tol) << "point " << p.i;
    }
}

std::vector<Op> RunAlone(const ProgramInfo& info, Routine scene, int waits) {
    Rig r(info);
    r.AnyKeys(waits);
    EXPECT_TRUE(r.Run(scene));
    EXPECT_EQ(r.Unread(), 0u);
    return r.Log();
}

Ended RunKeys(const ProgramInfo& info, const std::string& keys, const std::string& time,
              bool late) {
    Platform p(0, 0, true);
    p.SetFixedTime(time);
    p.SetLateKeys(late);
    p.PushKeys(ParseKeys(keys));
    Ended e;
    // Records the log length each time a key is about to be read.
    p.before_key = [&](size_t) { e.keys_at.push_back(p.Log().size()); };
    e.status = RunProgram(info, p);
    e.unread = p.PendingKeys();
    e.log = p.Log();
    e.error = ShowsError(e.log);
    return e;
}

std::string AnyKeys(int n) {
    std::string k;
    for (int i = 0; i < n; ++i) k += "{Any}";
    return k;
}

std::string TimeForSeed(int seed) {
    // Fills hours, then minutes, then seconds; for example, seed 30 gives h=23, m=7, sec=0, so
    // "23:07:00".
    const int h = std::min(seed, 23), m = std::min(seed - h, 59), sec = seed - h - m;
    char buf[40];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", h, m, sec);
    return buf;
}

const Binding& SurveyBinding() {
    // Built once, on first use.
    static const Binding b = ProgramD().binding;
    return b;
}

float SurveyEnd(const std::string& text, float x) {
    return PenAfter(text, x, nullptr, &SurveyBinding());
}

std::string OutputPath(const std::string& name) {
    const std::filesystem::path dir = VELMARIS_TEST_OUTPUT;
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

}  // namespace vm::test
