package org.funglings.app;

import android.app.Activity;

/** A video that notes its calls and gives fixed answers. */
public class RewardedVideo {
    public void loadAd(Activity activity, String unit) { FunglingsActivity.note("loadVideo", unit); }
    public void showAd(Activity activity) { FunglingsActivity.note("showVideo"); }
    public boolean isReady() { return true; }
    public boolean isLoading() { return true; }
    public boolean isRewarded() { return true; }
    public boolean isLoadingAdSucceeded() { return true; }
    public boolean isShowingAdSucceeded() { return true; }
    public long getLastErrorCodeForLoadingAd() { return 5_000_000_000L; }
    public long getLastErrorCodeForShowingAd() { return -3; }
}
