import android.app.Activity;
import java.util.List;
import org.funglings.app.FunglingsActivity;

/** Loads the library given as the first argument and runs the case named by the second. */
public class BridgeTest {
    static final String NO_ANSWERS = "en 0 0 false false";
    static final String VIDEO_ANSWERS = "11111 5000000000 -3";

    static native String useActivity();
    static native String useAds();
    static native String gameCalls();
    static native void runFrame();

    public static void main(String[] arguments) throws Exception {
        System.load(arguments[0]);
        BridgeTest.class.getDeclaredMethod(arguments[1]).invoke(null);
    }

    static void expect(Object actual, Object expected) {
        if (!expected.equals(actual)) {
            throw new AssertionError("expected " + expected + " but got " + actual);
        }
    }

    static void expectCalls(String... calls) { expect(FunglingsActivity.calls, List.of(calls)); }

    static void activity() {
        FunglingsActivity.current = new FunglingsActivity();
        expect(useActivity(), "zhtw 10203004 2.5 true true");
        expectCalls("mail[ふぁん, 🍄]", "review[]", "share[/card.png]", "notify[983, 2024, 1, 31, 9, 0, Harvest]",
                "cancel[984]", "rotation[true, 2, false]", "event[grade, 200, 11]");
    }

    static void ads() {
        FunglingsActivity.current = new FunglingsActivity();
        expect(useAds(), "true 300x40; " + VIDEO_ANSWERS);
        expectCalls("banner[700, wide]", "banner[300, unit]", "hideBanner[]", "showBanner[]", "loadBanner[]",
                "loadVideo[video]", "showVideo[]");
    }

    static void withoutActivity() {
        expect(useActivity(), NO_ANSWERS);
        expect(useAds(), "false 0x0; " + VIDEO_ANSWERS);
        expectCalls("notify[983, 2024, 1, 31, 9, 0, Harvest]", "cancel[984]");
    }

    static void withoutMethods() {
        FunglingsActivity.current = new Activity() {
            public boolean isConnected() { throw new IllegalStateException(); }
        };
        expect(useActivity(), NO_ANSWERS);
    }

    static void nativeMethods() throws InterruptedException {
        FunglingsActivity activity = new FunglingsActivity();
        Thread other = new Thread(() -> {
            activity.UpdateDeviceRotation();
            activity.LoadSystemSettings();
            activity.SetSafeAreaInsets(136, 0, 63, 24);
        });
        other.start();
        other.join();
        expect(gameCalls(), "create ");
        runFrame();
        expect(gameCalls(), "create rotation settings insets 136,0,63,24 ");
    }
}
