package com.common.android.jni;

import java.util.ArrayList;
import java.util.List;

// Test double of the app's system functions: records each call with its arguments and thread, answers
// with the values the test sets, and throws from the method the test names.
public class WKSystemFunction {
    static {
        System.loadLibrary("game");
    }

    public static final List<String> calls = new ArrayList<>();
    public static final List<String> threads = new ArrayList<>();
    public static boolean tablet;
    public static boolean network;
    public static float density;
    public static String sdCardPath;
    public static String throwFrom = "";

    public static synchronized String takeCalls() {
        String joined = String.join(";", calls);
        calls.clear();
        return joined;
    }

    public static synchronized String lastThread() {
        return threads.isEmpty() ? "" : threads.get(threads.size() - 1);
    }

    public static void reset() {
        takeCalls();
        threads.clear();
        tablet = false;
        network = false;
        density = 0;
        sdCardPath = null;
        throwFrom = "";
    }

    public native void nativeInit();

    public native void nativeDestroy();

    private static synchronized void record(String method, String... args) {
        calls.add(method + "(" + String.join(",", args) + ")");
        threads.add(Thread.currentThread().getName());
        if (method.equals(throwFrom)) throw new IllegalStateException(method);
    }

    public void sendMailByIntent(String subject, String body) { record("sendMailByIntent", subject, body); }

    public void popAlertDialog(String message) { record("popAlertDialog", message); }

    public void makeToast(String message) { record("makeToast", message); }

    public void showMoreGame() { record("showMoreGame"); }

    public void go2MarketDetail(String packageName) { record("go2MarketDetail", packageName); }

    public void rating() { record("rating"); }

    public void contactUs() { record("contactUs"); }

    public void sendEmailAndAssetPic(String subject, String message, String asset) {
        record("sendEmailAndAssetPic", subject, message, asset);
    }

    public void sendEmailAndFilePic(String subject, String message, String file) {
        record("sendEmailAndFilePic", subject, message, file);
    }

    public String getSdCardPath() {
        record("getSdCardPath");
        return sdCardPath;
    }

    public boolean checkNetworkAvailable() {
        record("checkNetworkAvailable");
        return network;
    }

    public boolean isTabletAvailable() {
        record("isTabletAvailable");
        return tablet;
    }

    public float densityScale() {
        record("densityScale");
        return density;
    }

    public void newsBlast() { record("newsBlast"); }

    public void endSession() { record("endSession"); }

    public void refreshDCIM(String path) { record("refreshDCIM", path); }
}
