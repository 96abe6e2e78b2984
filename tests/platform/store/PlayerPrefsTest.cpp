/*
 * Walks the static preference calls through one life of the shared store: refused before Open,
 * usable while open, refused again after Close. Because the store is shared by the whole process,
 * the steps run in one test and depend on their order.
 */
#include "platform/store/PlayerPrefs.h"

#include <unistd.h>

#include <filesystem>
#include <stdexcept>

#include <gtest/gtest.h>

using platform::store::PlayerPrefs;
namespace fs = std::filesystem;

namespace {

TEST(PlayerPrefs, UseBeforeOpenIsRefusedAndTheOpenStoreIsTheOneInTheDataFolder) {
    // The process id keeps test runs at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("korvane-playerprefs-" + std::to_string(::getpid()));
    fs::remove_all(dir);

    EXPECT_FALSE(PlayerPrefs::IsOpen());
    EXPECT_THROW(PlayerPrefs::GetInt("_myGold"), std::logic_error);

    PlayerPrefs::Open(dir);
    PlayerPrefs::SetInt("_myGold", 120);
    PlayerPrefs::SetString("_nickName", "Ari");
    ASSERT_TRUE(PlayerPrefs::Save());

    // Reopening reads what was saved; a value set after the save is dropped with the old store.
    PlayerPrefs::SetInt("_myGold", 999);
    PlayerPrefs::Open(dir);
    // 120 and not 999, so opening again doesn't save the old store first.
    EXPECT_EQ(PlayerPrefs::GetInt("_myGold"), 120);
    EXPECT_EQ(PlayerPrefs::GetString("_nickName"), "Ari");
    EXPECT_EQ(PlayerPrefs::Store().FilePath().parent_path(), dir);

    PlayerPrefs::Close();
    EXPECT_FALSE(PlayerPrefs::IsOpen());
    EXPECT_THROW(PlayerPrefs::Store(), std::logic_error);
    fs::remove_all(dir);
}

}  // namespace
