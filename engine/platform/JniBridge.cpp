/*
 * Makes static Java calls from native code and converts text both ways. The typed call functions
 * all go through invoke(), which checks the signature, gets the thread's environment, class and
 * method from getStaticMethodInfo(), converts the arguments, calls, and clears any exception
 * before it reads a text result. Threads share the VM pointer, which setJavaVM() has to store
 * before a call can succeed; each thread also remembers whether the bridge attached it. JNI allows
 * few operations while an exception is pending, so the helpers clear what they caused before they
 * return.
 */
#include "engine/platform/JniBridge.h"

#include <atomic>

#include "engine/base/Log.h"

namespace engine {

namespace {
// Atomic because getEnv() reads it on whatever thread makes a call, while setJavaVM() may run on
// another.
std::atomic<JavaVM*> gVm{nullptr};

// Detaches, at thread exit, a thread that the bridge attached.
struct ThreadAttachment {
    JavaVM* vm = nullptr;
    ~ThreadAttachment() {
        // The pointer stays null on threads that were attached by other means, such as Java's own
        // threads, and those are left attached.
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local ThreadAttachment tAttachment;

enum class Returns { VOID, BOOLEAN, INT, FLOAT, STRING };

const char* kStringType = "Ljava/lang/String;";

// Reads one type from a JNI signature at `at`; empty on a malformed signature.
std::string readType(const std::string& sig, size_t& at) {
    // The position moves past the type that is returned: for "Ljava/lang/String;I" read from 0,
    // the result is "Ljava/lang/String;" and the position becomes 18, ready for the "I".
    size_t start = at;
    while (at < sig.size() && sig[at] == '[') ++at;
    if (at >= sig.size()) return "";
    if (sig[at] == 'L') {
        size_t end = sig.find(';', at);
        if (end == std::string::npos) return "";
        at = end + 1;
    } else if (std::string("ZBCSIJFDV").find(sig[at]) != std::string::npos) {
        ++at;
    } else {
        return "";
    }
    return sig.substr(start, at - start);
}

const char* typeOf(JniBridge::Arg::Type type) {
    switch (type) {
        case JniBridge::Arg::Type::INT: return "I";
        case JniBridge::Arg::Type::FLOAT: return "F";
        case JniBridge::Arg::Type::BOOL: return "Z";
        case JniBridge::Arg::Type::STRING: return kStringType;
    }
    return "";
}

const char* typeOf(Returns returns) {
    switch (returns) {
        case Returns::VOID: return "V";
        case Returns::BOOLEAN: return "Z";
        case Returns::INT: return "I";
        case Returns::FLOAT: return "F";
        case Returns::STRING: return kStringType;
    }
    return "";
}

// Whether the signature takes exactly these arguments and returns what the call expects. A
// mismatch would make the VM read arguments of the wrong type, so it is refused before the call.
bool signatureAgrees(const std::string& sig, const std::vector<JniBridge::Arg>& args,
                     Returns returns) {
    // For an int and a float against "(IF)Z", the position goes from 1 to 3, finds the closing
    // parenthesis there, reads "Z" from 4 and ends at 5, the length of the text.
    if (sig.empty() || sig[0] != '(') return false;
    size_t at = 1;
    for (const auto& arg : args) {
        if (readType(sig, at) != typeOf(arg.type())) return false;
    }
    // A signature with too many parameters stops here: with one int against "(II)V" the next
    // character is "I", not the closing parenthesis.
    if (at >= sig.size() || sig[at] != ')') return false;
    ++at;
    std::string result = readType(sig, at);
    return at == sig.size() && result == typeOf(returns);
}

// The jvalue holds the raw result, the string its converted text. A Java string result is a local
// reference that ends with the call's frame, so callers read the text and not value.l.
struct CallResult {
    jvalue value{};
    std::string text;
};

bool invoke(Returns returns, const std::string& classPath, const std::string& methodName,
            const std::string& signature, const std::vector<JniBridge::Arg>& args,
            CallResult& out) {
    if (!signatureAgrees(signature, args, returns)) {
        log("JniBridge: %s.%s%s does not agree with the call's %zu argument(s) or result type %s",
            classPath.c_str(), methodName.c_str(), signature.c_str(), args.size(), typeOf(returns));
        return false;
    }
    JniBridge::MethodInfo info;
    if (!JniBridge::getStaticMethodInfo(info, classPath, methodName, signature)) return false;
    JNIEnv* env = info.env;
    std::string where = classPath + "." + methodName + signature;

    // Every local reference of the call (argument strings, the result) goes with this frame.
    if (env->PushLocalFrame(static_cast<jint>(args.size()) + 4) != 0) {
        // A failed push leaves a Java exception pending and no frame to pop, so the exception and
        // the class reference are dealt with by hand.
        JniBridge::clearException(env, where);
        env->DeleteLocalRef(info.classID);
        return false;
    }
    std::vector<jvalue> values(args.size());
    bool ok = true;
    for (size_t i = 0; i < args.size() && ok; ++i) {
        const auto& arg = args[i];
        switch (arg.type()) {
            case JniBridge::Arg::Type::INT: values[i].i = arg.intValue(); break;
            case JniBridge::Arg::Type::FLOAT: values[i].f = arg.floatValue(); break;
            case JniBridge::Arg::Type::BOOL: values[i].z = arg.boolValue() ? JNI_TRUE : JNI_FALSE; break;
            case JniBridge::Arg::Type::STRING:
                values[i].l = JniBridge::newStringUTF8(env, arg.text());
                // A failed conversion ends the loop and skips the Java call; newStringUTF8() has
                // already logged the failure and cleared the exception.
                ok = values[i].l != nullptr;
                break;
        }
    }
    if (ok) {
        jclass cls = info.classID;
        jmethodID mid = info.methodID;
        const jvalue* argv = values.data();
        switch (returns) {
            case Returns::VOID: env->CallStaticVoidMethodA(cls, mid, argv); break;
            case Returns::BOOLEAN: out.value.z = env->CallStaticBooleanMethodA(cls, mid, argv); break;
            case Returns::INT: out.value.i = env->CallStaticIntMethodA(cls, mid, argv); break;
            case Returns::FLOAT: out.value.f = env->CallStaticFloatMethodA(cls, mid, argv); break;
            case Returns::STRING: out.value.l = env->CallStaticObjectMethodA(cls, mid, argv); break;
        }
        // After an exception the returned value means nothing, so this is decided before a string
        // result is read.
        ok = !JniBridge::clearException(env, where);
        if (ok && returns == Returns::STRING) {
            // Has to come before PopLocalFrame, which frees the string. While it is read, the
            // result, the String class, the charset name and the byte array are alive together:
            // four references beyond the arguments' own, which the frame's extra places cover.
            out.text = JniBridge::jstringToString(env, static_cast<jstring>(out.value.l));
        }
    }
    env->PopLocalFrame(nullptr);
    // The class reference was made before the frame was pushed, so popping the frame does not free
    // it.
    env->DeleteLocalRef(info.classID);
    return ok;
}
}  // namespace

JavaVM* JniBridge::createJavaVM(const std::string& classPath, const std::vector<std::string>& options) {
    std::vector<std::string> texts;
    texts.push_back("-Djava.class.path=" + classPath);
    texts.insert(texts.end(), options.begin(), options.end());
    // Sized once all the texts are in place: the options point straight into those strings, and
    // adding another could move them.
    std::vector<JavaVMOption> vmOptions(texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        vmOptions[i].optionString = texts[i].data();
        vmOptions[i].extraInfo = nullptr;
    }
    JavaVMInitArgs args;
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(vmOptions.size());
    args.options = vmOptions.data();
    args.ignoreUnrecognized = JNI_FALSE;
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    jint status = JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args);
    if (status != JNI_OK) {
        log("JniBridge: the Java VM could not be started (%d)", static_cast<int>(status));
        return nullptr;
    }
    // The thread that creates the VM is attached to it as part of the start, so env is not kept:
    // getEnv() finds it again after setJavaVM().
    return vm;
}

void JniBridge::setJavaVM(JavaVM* vm) {
    gVm.store(vm);
}

JavaVM* JniBridge::getJavaVM() {
    return gVm.load();
}

JNIEnv* JniBridge::getEnv() {
    JavaVM* vm = gVm.load();
    if (!vm) return nullptr;
    JNIEnv* env = nullptr;
    // GetEnv only asks. JNI_EDETACHED means that the thread has no environment yet, and it is the
    // one failure that an attach can cure.
    jint status = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (status == JNI_OK) return env;
    if (status != JNI_EDETACHED) {
        log("JniBridge: the Java VM refused this thread's environment (%d)", static_cast<int>(status));
        return nullptr;
    }
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
        log("JniBridge: could not attach this thread to the Java VM");
        return nullptr;
    }
    // Recorded only after the bridge's own attach succeeded. Later calls on this thread get JNI_OK
    // from GetEnv, so they do not attach again.
    tAttachment.vm = vm;
    return env;
}

bool JniBridge::getStaticMethodInfo(MethodInfo& info, const std::string& classPath,
                                    const std::string& methodName, const std::string& signature) {
    // Reset first, so every failure below leaves the caller with null fields and no class
    // reference to delete.
    info = MethodInfo{};
    JNIEnv* env = getEnv();
    if (!env) {
        log("JniBridge: no Java VM for %s.%s%s", classPath.c_str(), methodName.c_str(), signature.c_str());
        return false;
    }
    // JNI forbids lookups while an exception is pending; one left by earlier code is reported.
    clearException(env, "a call before " + classPath + "." + methodName);
    jclass cls = env->FindClass(classPath.c_str());
    if (!cls) {
        // A failed lookup leaves a Java exception pending, which must go before further JNI
        // lookups.
        env->ExceptionClear();
        log("JniBridge: class not found: %s", classPath.c_str());
        return false;
    }
    jmethodID mid = env->GetStaticMethodID(cls, methodName.c_str(), signature.c_str());
    if (!mid) {
        env->ExceptionClear();
        env->DeleteLocalRef(cls);
        log("JniBridge: static method not found: %s.%s%s", classPath.c_str(), methodName.c_str(),
            signature.c_str());
        return false;
    }
    info = MethodInfo{env, cls, mid};
    return true;
}

bool JniBridge::clearException(JNIEnv* env, const std::string& where) {
    if (!env || !env->ExceptionCheck()) return false;
    jthrowable thrown = env->ExceptionOccurred();
    // Cleared before the description is asked for, since the class lookup, the method lookup and
    // toString() must not run with an exception pending. The thrown object stays reachable through
    // its local reference.
    env->ExceptionClear();
    std::string text = "(no description)";
    jclass cls = env->GetObjectClass(thrown);
    jmethodID toString = cls ? env->GetMethodID(cls, "toString", "()Ljava/lang/String;") : nullptr;
    if (toString) {
        auto described = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
        if (env->ExceptionCheck()) {
            // toString() is Java code and may throw as well; the placeholder text is then logged.
            env->ExceptionClear();
        } else if (described) {
            text = jstringToString(env, described);
            env->DeleteLocalRef(described);
        }
    } else {
        env->ExceptionClear();
    }
    if (cls) env->DeleteLocalRef(cls);
    env->DeleteLocalRef(thrown);
    log("JniBridge: Java exception in %s: %s", where.c_str(), text.c_str());
    return true;
}

std::string JniBridge::jstringToString(JNIEnv* env, jstring text) {
    if (!env || !text) return "";
    std::string result;
    jclass stringClass = env->GetObjectClass(text);
    // The method, the charset name and the bytes depend on one another in turn: a null in one
    // skips the steps after it, and the single exception check below covers them all.
    jmethodID getBytes = env->GetMethodID(stringClass, "getBytes", "(Ljava/lang/String;)[B");
    jstring charset = getBytes ? env->NewStringUTF("UTF-8") : nullptr;
    auto bytes = charset ? static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, charset)) : nullptr;
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        log("JniBridge: a Java string could not be read as UTF-8");
    } else if (bytes) {
        jsize length = env->GetArrayLength(bytes);
        result.resize(static_cast<size_t>(length));
        if (length > 0) env->GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(result.data()));
    }
    if (bytes) env->DeleteLocalRef(bytes);
    if (charset) env->DeleteLocalRef(charset);
    env->DeleteLocalRef(stringClass);
    return result;
}

std::string JniBridge::jstringToString(jstring text) {
    return jstringToString(getEnv(), text);
}

jstring JniBridge::newStringUTF8(JNIEnv* env, const std::string& text) {
    if (!env) return nullptr;
    jstring result = nullptr;
    jclass stringClass = env->FindClass("java/lang/String");
    jmethodID init = stringClass ? env->GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V") : nullptr;
    auto length = static_cast<jsize>(text.size());
    jbyteArray bytes = init ? env->NewByteArray(length) : nullptr;
    jstring charset = bytes ? env->NewStringUTF("UTF-8") : nullptr;
    // The charset name is the last link of the chain: it is non-null only when the class, the
    // constructor and the byte array were all obtained, so testing it alone is enough.
    if (charset) {
        env->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
        result = static_cast<jstring>(env->NewObject(stringClass, init, bytes, charset));
    }
    if (env->ExceptionCheck() || !result) {
        env->ExceptionClear();
        log("JniBridge: could not make a Java string of %zu bytes", text.size());
        if (result) env->DeleteLocalRef(result);
        result = nullptr;
    }
    if (charset) env->DeleteLocalRef(charset);
    if (bytes) env->DeleteLocalRef(bytes);
    if (stringClass) env->DeleteLocalRef(stringClass);
    return result;
}

bool JniBridge::callVoid(const std::string& classPath, const std::string& methodName,
                         const std::string& signature, const std::vector<Arg>& args) {
    CallResult out;
    return invoke(Returns::VOID, classPath, methodName, signature, args, out);
}

bool JniBridge::callBoolean(const std::string& classPath, const std::string& methodName,
                            const std::string& signature, const std::vector<Arg>& args) {
    CallResult out;
    // A Java false and a failed call both give false, just as callInt() gives 0 for either; only
    // the log tells them apart.
    return invoke(Returns::BOOLEAN, classPath, methodName, signature, args, out) && out.value.z != JNI_FALSE;
}

int JniBridge::callInt(const std::string& classPath, const std::string& methodName,
                       const std::string& signature, const std::vector<Arg>& args) {
    CallResult out;
    return invoke(Returns::INT, classPath, methodName, signature, args, out) ? out.value.i : 0;
}

float JniBridge::callFloat(const std::string& classPath, const std::string& methodName,
                           const std::string& signature, const std::vector<Arg>& args) {
    CallResult out;
    return invoke(Returns::FLOAT, classPath, methodName, signature, args, out) ? out.value.f : 0.0f;
}

std::string JniBridge::callString(const std::string& classPath, const std::string& methodName,
                                  const std::string& signature, const std::vector<Arg>& args) {
    CallResult out;
    // The text was copied out before the frame was popped, so it no longer depends on a Java
    // reference.
    return invoke(Returns::STRING, classPath, methodName, signature, args, out) ? out.text : "";
}

}  // namespace engine
