#pragma once
// A whole program context on a headless console, scripted keys and fake time.
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/speaker.h"
#include "shell/app.h"

namespace velda::test {

// The pieces every screen works with; the keyboard and the clock are the test's choice.
template <class Keys = ScriptedKeyboard, class ClockType = FakeClock>
struct ProgramParts {
    Console con;
    Keys keys;
    ClockType clock;
    Speaker speaker;
    UiContext ui{con, keys, clock, speaker, {}};
    Settings settings;
    CustomerDatabase db;
    ChangeTracker changes;
    SystemConfig config;

    std::string row(int y, int x1 = 1, int x2 = 80) const { return con.row_text(y, x1, x2); }
    uint8_t attr(int x, int y) const { return con.cell(x, y).attr; }
};

template <class Keys = ScriptedKeyboard, class ClockType = FakeClock>
struct AppRig : ProgramParts<Keys, ClockType> {
    App app{this->ui, this->settings, this->db, this->changes, this->config};
};

using Rig = AppRig<>;

// A fresh empty directory for file tests, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// The names in a directory, sorted, without "." and "..": compared whole, a
// check sees a temporary of any name left behind.
std::vector<std::string> names_in(const std::string& dir);

// What a file's name may stand for that is no regular file, each of which once
// blocked or spun a read: a FIFO, a directory, a link to /dev/zero.
// make(path) puts one there; false when it could not.
struct NotAFile {
    const char* name;
    bool (*make)(const std::string& path);
};
extern const NotAFile NOT_A_FILE[3];

}  // namespace velda::test
