// Two programs saving into one file at once: every save either lands whole or
// is refused with the busy message, and the file stays sound.
#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "DbErrors.h"
#include "TempStore.h"
#include "modDbManip.h"

namespace {

TEST(ConcurrentSave, BothSucceedOrOneIsToldBusyAndTheFileStaysSound) {
    TempStore store;
    constexpr int kSaves = 25;
    struct Writer {
        HeadlessRun run;
        std::set<std::vector<std::int32_t>> saved;
        std::vector<std::string> odd;  // anything but one success or one busy message
    };
    Writer writers[2];
    auto work = [&](int w) {
        Writer& me = writers[w];
        me.run.s.dbFile = store.db();
        for (int k = 0; k < kSaves; ++k) {
            // Distinct squares of order 4 for each writer and save; even saves
            // go through the button, odd ones through the menu.
            setCounting(me.run.s.st, 4, 1000 * w + 20 * k);
            me.run.msgBox.shown.clear();
            if (k % 2)
                frmMainHandlers::mnuSalvar_Click(me.run.s);
            else
                frmMainHandlers::cmdSaveSq_Click(me.run.s);
            const auto& shown = me.run.msgBox.shown;
            if (shown.size() == 1 && shown[0] == kRegistered)
                me.saved.insert(cellsOf(me.run.s.st));
            else if (shown.size() != 1 ||
                     shown[0].rfind("Error: " + std::to_string(dberr::Busy) + " - ", 0) != 0)
                me.odd.push_back(::testing::PrintToString(shown));
        }
    };
    std::thread other(work, 1);
    work(0);
    other.join();

    std::set<std::vector<std::int32_t>> expected = writers[0].saved;
    expected.insert(writers[1].saved.begin(), writers[1].saved.end());
    for (const Writer& w : writers) EXPECT_EQ(w.odd, std::vector<std::string>{});

    RawDb raw(store.db());
    EXPECT_EQ(raw.one("PRAGMA integrity_check"), "ok");
    const auto stored = storedSquares(raw, 4);
    EXPECT_EQ(std::set<std::vector<std::int32_t>>(stored.begin(), stored.end()), expected);
    EXPECT_EQ(stored.size(), expected.size());
    // With a five-second wait for the lock, saves this short never time out.
    EXPECT_EQ(expected.size(), 2u * kSaves);
}

TEST(IsSquareRegistered, AMissingTableIsQuietlyNotRegistered) {
    TempStore store;
    HeadlessRun run;
    run.s.dbFile = store.db();
    setCounting(run.s.st, 3);
    bool failed = true;
    EXPECT_FALSE(modDbManip::IsSquareRegistered(run.s, &failed));
    EXPECT_FALSE(failed);
    EXPECT_TRUE(run.msgBox.shown.empty());
    EXPECT_EQ(run.pointer.value, pointer::Default);
}

}  // namespace
