/*
 * Tests the photo saver from end to end: AlumnAdapter asks the Java double for the storage path,
 * writes a real file into a temporary folder and reports back through the same double. The fixture
 * binds the bridge as the app's start would, and each test sets the storage path before it saves.
 * The recorded Java calls show which alert appeared and whether the gallery was refreshed.
 */
#include <gtest/gtest.h>
#include <jni.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "JavaTestVm.h"
#include "Utils/AlumnAdapter.h"
#include "WK_SystemFunction_Android.h"
#include "base/RefPtr.h"
#include "kit/GlHarness.h"
#include "kit/TempDir.h"
#include "render/Image.h"

namespace {

const char* const kSaved = "Your image was saved to your Camera Roll!";
const char* const kFailed = "Your image was unable to be saved. Please check your device storage and try again.";

// The photo saver against the Java double of the app's system functions.
class SaveToAlbum : public ::testing::Test {
protected:
    void SetUp() override {
        env = jvmtest::javaEnv();
        ASSERT_NE(env, nullptr);
        ASSERT_EQ(env->PushLocalFrame(32), JNI_OK);
        bridgeClass = env->FindClass("com/common/android/jni/WKSystemFunction");
        env->CallStaticVoidMethod(bridgeClass, env->GetStaticMethodID(bridgeClass, "reset", "()V"));
        // The activity is initialised before the system functions, the same order as in the bridge
        // tests.
        for (const char* type : {"com/common/android/LaunchActivity", "com/common/android/jni/WKSystemFunction"}) {
            jclass made = env->FindClass(type);
            jobject object = env->NewObject(made, env->GetMethodID(made, "<init>", "()V"));
            env->CallVoidMethod(object, env->GetMethodID(made, "nativeInit", "()V"));
        }
        ASSERT_FALSE(env->ExceptionCheck());
    }

    void TearDown() override {
        SystemFunctionManager::destroy();
        env->PopLocalFrame(nullptr);
    }

    void setStoragePath(const std::string& path) {
        env->SetStaticObjectField(bridgeClass, env->GetStaticFieldID(bridgeClass, "sdCardPath", "Ljava/lang/String;"),
                                  env->NewStringUTF(path.c_str()));
    }

    std::string takeCalls() {
        jmethodID take = env->GetStaticMethodID(bridgeClass, "takeCalls", "()Ljava/lang/String;");
        return jvmtest::textOf(env, env->CallStaticObjectMethod(bridgeClass, take));
    }

    JNIEnv* env = nullptr;
    jclass bridgeClass = nullptr;
    kit::TempDir storage;
    // The left half has an alpha of 40. A JPEG holds no alpha, so the saver is given a picture it
    // cannot store exactly as it is.
    eng::RefPtr<eng::Image> photo{kit::makePicture(8, 6, [](int x, int) {
        return x < 4 ? eng::Color4B{255, 0, 0, 40} : eng::Color4B{0, 0, 255, 255};
    })};
};

TEST_F(SaveToAlbum, WritesAJpegUnderTheStorageAndRefreshesTheGallery) {
    setStoragePath(storage.path().string());
    AlumnAdapter::saveToAlumn(photo.get());

    std::filesystem::path folder = storage / "MoonPetal";
    // This has to be a fatal check, because directory_iterator throws on a missing folder.
    ASSERT_TRUE(std::filesystem::is_directory(folder));
    std::vector<std::filesystem::path> files(std::filesystem::directory_iterator(folder), {});
    ASSERT_EQ(files.size(), 1u);
    const std::filesystem::path& file = files[0];
    EXPECT_EQ(file.extension(), ".jpg");
    std::string stem = file.stem().string();
    // The round trip through a number rejects any extra characters: 12a would be read as 12 and no
    // longer match.
    EXPECT_EQ(std::to_string(std::stol(stem)), stem) << "named by the clock's milliseconds";
    std::ifstream in(file, std::ios::binary);
    unsigned char magic[3] = {};
    in.read(reinterpret_cast<char*>(magic), 3);
    // FF D8 is the marker every JPEG starts with, so this checks the real format and not just the
    // extension.
    EXPECT_EQ(magic[0], 0xFF);
    EXPECT_EQ(magic[1], 0xD8);
    eng::RefPtr<eng::Image> saved(eng::Image::createFromFile(file.string()));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->getWidth(), 8);
    EXPECT_EQ(saved->getHeight(), 6);

    EXPECT_EQ(takeCalls(), "getSdCardPath();popAlertDialog(" + std::string(kSaved) + ");refreshDCIM(" +
                               file.string() + ")");
}

TEST_F(SaveToAlbum, AnUnwritableStorageFailsAndStillRefreshes) {
    std::filesystem::path notAFolder = storage / "plain-file";
    // The temporary stream closes at the end of this statement, so the byte is on disk before the
    // save. With a plain file as the storage root, no folder can be made beneath it.
    std::ofstream(notAFolder) << "x";
    setStoragePath(notAFolder.string());
    AlumnAdapter::saveToAlumn(photo.get());
    std::string calls = takeCalls();
    // Searching backwards from position 0 matches only at the start. The file name comes from the
    // clock and can't be predicted, so the comparison stops at the folder.
    EXPECT_EQ(calls.rfind("getSdCardPath();popAlertDialog(" + std::string(kFailed) + ");refreshDCIM(" +
                              notAFolder.string() + "/MoonPetal/",
                          0),
              0u)
        << calls;
    EXPECT_EQ(std::filesystem::file_size(notAFolder), 1u);
}

TEST_F(SaveToAlbum, AnEmptyStoragePathWritesNothing) {
    setStoragePath("");
    AlumnAdapter::saveToAlumn(photo.get());
    // No refreshDCIM is expected here, unlike in the unwritable case above.
    EXPECT_EQ(takeCalls(), "getSdCardPath();popAlertDialog(" + std::string(kFailed) + ")");
}

}  // namespace
