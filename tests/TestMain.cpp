#include <gtest/gtest.h>

#include "base/AutoreleasePool.h"

namespace {

// Objects a test makes through the engine's factories live until the pool is drained; with no
// frames stepped that is the end of the test, so each test cleans up after itself.
class DrainPoolAfterEachTest : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { eng::AutoreleasePool::instance().drain(); }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new DrainPoolAfterEachTest);
    return RUN_ALL_TESTS();
}
