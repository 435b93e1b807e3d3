package com.common.android.jni;

// A Java side that lacks densityScale. It is loaded by a class loader of its own (see BridgeTestSupport)
// so that it can live beside the complete double in one virtual machine.
public class WKSystemFunction {
    static {
        System.loadLibrary("gamelacking");
    }

    public static int calls;

    public native void nativeInit();

    public native void nativeDestroy();

    public void sendMailByIntent(String subject, String body) { ++calls; }

    public void popAlertDialog(String message) { ++calls; }

    public void makeToast(String message) { ++calls; }

    public void showMoreGame() { ++calls; }

    public void go2MarketDetail(String packageName) { ++calls; }

    public void rating() { ++calls; }

    public void contactUs() { ++calls; }

    public void sendEmailAndAssetPic(String subject, String message, String asset) { ++calls; }

    public void sendEmailAndFilePic(String subject, String message, String file) { ++calls; }

    public String getSdCardPath() {
        ++calls;
        return "/lacking";
    }

    public boolean checkNetworkAvailable() {
        ++calls;
        return false;
    }

    public boolean isTabletAvailable() {
        ++calls;
        return false;
    }

    public void newsBlast() { ++calls; }

    public void endSession() { ++calls; }

    public void refreshDCIM(String path) { ++calls; }
}
