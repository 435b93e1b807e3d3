#include <gtest/gtest.h>

#include <filesystem>

#include "Utils/AlumnAdapter.h"
#include "base/RefPtr.h"
#include "kit/CapturedLog.h"
#include "kit/GlHarness.h"

namespace {

// On the desktop the Java side is unbound, so the storage path is empty.
TEST(AlumnAdapter, WithoutAStoragePathNothingIsWrittenAndTheSaveFails) {
    bool rootFolderBefore = std::filesystem::exists("/MoonPetal");
    eng::RefPtr<eng::Image> photo(kit::makePicture(4, 4, kit::colors::kRed));
    kit::CapturedLog log;
    AlumnAdapter::saveToAlumn(photo.get());
    EXPECT_EQ(std::filesystem::exists("/MoonPetal"), rootFolderBefore);
    EXPECT_TRUE(log.contains("SystemFunctionManager::popAlertDialog() failed!"));
    EXPECT_FALSE(log.contains("refreshDCIM"));
    EXPECT_FALSE(log.contains("AlumnAdapter::saveToAlumn at"));
}

}  // namespace
