package com.google.android.gms.ads;

import android.content.Context;

/** A stand-in for the banner-size class that the bridge names. */
public record AdSize(int width, int height) {
    public static final AdSize BANNER = new AdSize(300, 40);
    public static final AdSize SMART_BANNER = new AdSize(700, 80);

    public int getWidthInPixels(Context context) { return width; }
    public int getHeightInPixels(Context context) { return height; }
}
