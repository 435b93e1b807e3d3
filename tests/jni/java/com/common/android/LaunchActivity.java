package com.common.android;

// Test double of the app's launch activity: it only hands the virtual machine to the game.
public class LaunchActivity {
    static {
        System.loadLibrary("game");
    }

    public native void nativeInit();

    public native void nativeFinalize();
}
