package org.funglings.app;

import android.app.Activity;
import com.google.android.gms.ads.AdSize;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.Map;

/** An activity that notes its calls and gives fixed answers. */
public class FunglingsActivity extends Activity {
    public static final List<String> calls = new ArrayList<>();
    public static Activity current;

    static void note(String name, Object... arguments) { calls.add(name + Arrays.toString(arguments)); }

    public native void LoadSystemSettings();
    public native void UpdateDeviceRotation();
    public native void SetSafeAreaInsets(int top, int right, int bottom, int left);

    public static Activity getAppActivity() { return current; }
    public static void setLocalNotification(int id, int year, int month, int day, int hour, int minute, String text) {
        note("notify", id, year, month, day, hour, minute, text);
    }
    public static void cancelLocalNotification(int id) { note("cancel", id); }

    public String GetLangCode() { return "zhtw"; }
    public int getVersionCode() { return 10203004; }
    public float getDisplayDensity() { return 2.5f; }
    public boolean isConnected() { return true; }
    public boolean Sharable() { return true; }
    public void OpenMailer(String subject, String body) { note("mail", subject, body); }
    public void requestReview() { note("review"); }
    public void SendScreenshot(String path) { note("share", path); }
    public void sendEvent(String name, Map<String, String> values) {
        note("event", name, values.size(), values.get("key7"));
    }
    public void updateDeviceRotationSettings(boolean enabled, int type, boolean landscape) {
        note("rotation", enabled, type, landscape);
    }

    public void InitializeBannerAd(AdSize size, String unit) { note("banner", size.width(), unit); }
    public void loadAd() { note("loadBanner"); }
    public void ShowBannerAd() { note("showBanner"); }
    public void HideBannerAd() { note("hideBanner"); }
    public boolean IsBannerAdShown() { return true; }
}
