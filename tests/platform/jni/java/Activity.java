package android.app;

/** An empty stand-in: the signatures of the bridge name this class. */
public class Activity extends android.content.Context {}
