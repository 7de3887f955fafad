/*
 * Gives the current thread access to Java for the life of one object. The constructor fetches the
 * environment and pushes a frame for local references, and the destructor pops it, which frees
 * them together. env_ is null if either step fails, and lookups pass a null on from step to step.
 */
#include "platform/jni/JavaScope.h"

#include <boost/locale/encoding_utf.hpp>

namespace platform {
namespace {

using boost::locale::conv::utf_to_utf;

// Room that the frame guarantees, not a hard limit.
constexpr jint LocalReferences = 16;

JavaVM* virtualMachine = nullptr;

}  // namespace

void JavaScope::setVirtualMachine(JavaVM* machine) {
    virtualMachine = machine;
}

JavaScope::JavaScope() {
    // GetEnv fails on a thread that is not attached to the virtual machine, and nothing here
    // attaches it.
    if (virtualMachine == nullptr ||
        virtualMachine->GetEnv(reinterpret_cast<void**>(&env_), JNI_VERSION_1_6) != JNI_OK) {
        env_ = nullptr;
    } else if (env_->PushLocalFrame(LocalReferences) != JNI_OK) {
        // A failed push leaves an exception pending, which must be cleared while env_ is still at
        // hand.
        clearException();
        env_ = nullptr;
    }
}

JavaScope::~JavaScope() {
    if (env_) {
        // Null carries no reference out to the enclosing frame.
        env_->PopLocalFrame(nullptr);
    }
}

jobject JavaScope::construct(const char* className) {
    const jclass type = findClass(className);
    const jmethodID constructor = type ? checked(env_->GetMethodID(type, "<init>", "()V")) : nullptr;
    return constructor ? checked(env_->NewObject(type, constructor)) : nullptr;
}

jobject JavaScope::getStaticField(const char* className, const char* name, const char* signature) {
    const jclass type = findClass(className);
    const jfieldID field = type ? checked(env_->GetStaticFieldID(type, name, signature)) : nullptr;
    return field ? env_->GetStaticObjectField(type, field) : nullptr;
}

void JavaScope::release(jobject kept) {
    if (env_ && kept) {
        env_->DeleteGlobalRef(kept);
    }
}

bool JavaScope::clearException() {
    // Asked before clearing, which would erase the answer.
    const bool pending = env_->ExceptionCheck();
    env_->ExceptionClear();
    return pending;
}

// Strings cross as UTF-16, because Java's modified UTF-8 spells emoji and rare CJK characters differently from ours.
std::string JavaScope::toUtf8(jobject string) {
    // Counts UTF-16 units, so an emoji outside the basic plane counts as 2.
    const jsize length = env_->GetStringLength(static_cast<jstring>(string));
    std::basic_string<jchar> units(length, 0);
    env_->GetStringRegion(static_cast<jstring>(string), 0, length, units.data());
    return utf_to_utf<char>(units);
}

jvalue JavaScope::toValue(const std::string& text) {
    const std::basic_string<jchar> units = utf_to_utf<jchar>(text);
    return {.l = checked(env_->NewString(units.data(), static_cast<jsize>(units.size())))};
}

}  // namespace platform
