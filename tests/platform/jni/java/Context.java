package android.content;

/** An empty stand-in: the signatures of the bridge name this class. */
public class Context {}
