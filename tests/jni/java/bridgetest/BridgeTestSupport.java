package bridgetest;

import java.io.File;
import java.net.URL;
import java.net.URLClassLoader;

public class BridgeTestSupport {
    // Loads the WKSystemFunction found in `classFolder` apart from the one on the class path, makes
    // one and lets it bind itself, as the app does at start.
    public static Object bindFrom(String classFolder) throws Exception {
        URL[] path = {new File(classFolder).toURI().toURL()};
        ClassLoader loader = new URLClassLoader(path, null);
        Class<?> type = loader.loadClass("com.common.android.jni.WKSystemFunction");
        Object bridge = type.getConstructor().newInstance();
        type.getMethod("nativeInit").invoke(bridge);
        return bridge;
    }
}
