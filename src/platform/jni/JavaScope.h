#pragma once

#include <array>
#include <string>
#include <type_traits>

#include <jni.h>

namespace platform {

/// A stretch of calls into Java on the current thread. The local references made during it are freed at its end.
/// A call on null, of a missing class or method, or one that throws does nothing and gives false, 0 or null.
class JavaScope {
public:
    static constexpr const char* ActivityClass = "org/funglings/app/FunglingsActivity";

    static void setVirtualMachine(JavaVM* machine);

    JavaScope();
    ~JavaScope();
    JavaScope(const JavaScope&) = delete;
    JavaScope& operator=(const JavaScope&) = delete;

    /// Null while there is none.
    jobject getAppActivity() { return callStatic<jobject>("getAppActivity", "()Landroid/app/Activity;"); }
    jobject construct(const char* className);
    jobject getStaticField(const char* className, const char* name, const char* signature);
    std::string toUtf8(jobject string);

    /// A reference that outlives the scope, until it is given to release().
    jobject keep(jobject object) { return object ? env_->NewGlobalRef(object) : nullptr; }
    void release(jobject kept);

    template <class Result = void, class... Args>
    Result call(jobject object, const char* name, const char* signature, const Args&... args) {
        const jmethodID method =
            object ? checked(env_->GetMethodID(env_->GetObjectClass(object), name, signature)) : nullptr;
        if (method == nullptr) {
            return Result();
        }
        const std::array<jvalue, sizeof...(Args) + 1> values{toValue(args)...};
        if constexpr (std::is_void_v<Result>) {
            env_->CallVoidMethodA(object, method, values.data());
            clearException();
        } else if constexpr (std::is_same_v<Result, bool>) {
            return checked(env_->CallBooleanMethodA(object, method, values.data())) != JNI_FALSE;
        } else if constexpr (std::is_same_v<Result, jint>) {
            return checked(env_->CallIntMethodA(object, method, values.data()));
        } else if constexpr (std::is_same_v<Result, jlong>) {
            return checked(env_->CallLongMethodA(object, method, values.data()));
        } else if constexpr (std::is_same_v<Result, jfloat>) {
            return checked(env_->CallFloatMethodA(object, method, values.data()));
        } else {
            return checked(env_->CallObjectMethodA(object, method, values.data()));
        }
    }

    template <class Result = void, class... Args>
    Result callActivity(const char* name, const char* signature, const Args&... args) {
        return call<Result>(getAppActivity(), name, signature, args...);
    }

    /// Calls a static method of the activity's class.
    template <class Result = void, class... Args>
    Result callStatic(const char* name, const char* signature, const Args&... args) {
        const jclass type = findClass(ActivityClass);
        const jmethodID method = type ? checked(env_->GetStaticMethodID(type, name, signature)) : nullptr;
        if (method == nullptr) {
            return Result();
        }
        const std::array<jvalue, sizeof...(Args) + 1> values{toValue(args)...};
        if constexpr (std::is_void_v<Result>) {
            env_->CallStaticVoidMethodA(type, method, values.data());
            clearException();
        } else {
            return checked(env_->CallStaticObjectMethodA(type, method, values.data()));
        }
    }

private:
    jclass findClass(const char* name) { return env_ ? checked(env_->FindClass(name)) : nullptr; }
    /// True when there was one. No other call is allowed while an exception is pending.
    bool clearException();

    template <class T>
    T checked(T result) {
        return clearException() ? T() : result;
    }

    static jvalue toValue(bool value) { return {.z = static_cast<jboolean>(value)}; }
    static jvalue toValue(jint value) { return {.i = value}; }
    static jvalue toValue(jobject value) { return {.l = value}; }
    jvalue toValue(const std::string& text);

    JNIEnv* env_ = nullptr;  ///< null on a thread that Java does not know
};

}  // namespace platform
