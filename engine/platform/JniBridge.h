#pragma once
// Calls from native code into static Java methods over JNI, and the text conversions that native
// entry points need.
//
// The Java VM is set once: by JNI_OnLoad of the native library when Java loads it, or by a
// program that creates a VM itself. A thread that is not yet attached is attached on its first
// call and detached when it ends.
//
// Every call looks up the class by its path (slashes: "pkg/Name"), the static method by name and
// JNI signature, checks that the arguments and the return type agree with the signature, makes
// the call and releases the local references it made. Any failure (no VM, a class or method that
// does not exist, a signature that disagrees with the arguments, a Java exception, which is
// cleared) logs one line and yields false, 0, 0.0f or "". Nothing throws.
//
// Text passes as UTF-8 in both directions, converted by Java's own UTF-8 codec rather than JNI's
// modified UTF-8, so characters beyond the Basic Multilingual Plane (emoji) arrive intact.

#include <jni.h>

#include <string>
#include <vector>

namespace engine {

class JniBridge {
public:
    // One argument of a call: int (I), float (F), bool (Z) or text (Ljava/lang/String;).
    class Arg {
    public:
        enum class Type { INT, FLOAT, BOOL, STRING };
        Arg(int value) : _type(Type::INT), _int(value) {}
        Arg(float value) : _type(Type::FLOAT), _float(value) {}
        Arg(bool value) : _type(Type::BOOL), _bool(value) {}
        Arg(const std::string& value) : _type(Type::STRING), _text(value) {}
        Arg(const char* value) : _type(Type::STRING), _text(value ? value : "") {}

        Type type() const { return _type; }
        int intValue() const { return _int; }
        float floatValue() const { return _float; }
        bool boolValue() const { return _bool; }
        const std::string& text() const { return _text; }

    private:
        Type _type;
        int _int = 0;
        float _float = 0.0f;
        bool _bool = false;
        std::string _text;
    };

    // A looked-up static method. classID is a local reference the caller deletes.
    struct MethodInfo {
        JNIEnv* env = nullptr;
        jclass classID = nullptr;
        jmethodID methodID = nullptr;
    };

    // Starts a Java VM in this process (one per process) with the class path and further options
    // such as "-Xcheck:jni"; null, and a log line, when it cannot start. The bridge does not
    // adopt it: pass it to setJavaVM.
    static JavaVM* createJavaVM(const std::string& classPath, const std::vector<std::string>& options = {});
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();
    // The calling thread's environment, attaching the thread when needed; null without a VM.
    static JNIEnv* getEnv();

    // False (and a log line) when there is no VM or the class or method does not exist.
    static bool getStaticMethodInfo(MethodInfo& info, const std::string& classPath,
                                    const std::string& methodName, const std::string& signature);

    // True when the call was made and returned without a Java exception.
    template <typename... Args>
    static bool callStaticVoidMethod(const std::string& classPath, const std::string& methodName,
                                     const std::string& signature, const Args&... args) {
        return callVoid(classPath, methodName, signature, {Arg(args)...});
    }
    template <typename... Args>
    static bool callStaticBooleanMethod(const std::string& classPath, const std::string& methodName,
                                        const std::string& signature, const Args&... args) {
        return callBoolean(classPath, methodName, signature, {Arg(args)...});
    }
    template <typename... Args>
    static int callStaticIntMethod(const std::string& classPath, const std::string& methodName,
                                   const std::string& signature, const Args&... args) {
        return callInt(classPath, methodName, signature, {Arg(args)...});
    }
    template <typename... Args>
    static float callStaticFloatMethod(const std::string& classPath, const std::string& methodName,
                                       const std::string& signature, const Args&... args) {
        return callFloat(classPath, methodName, signature, {Arg(args)...});
    }
    template <typename... Args>
    static std::string callStaticStringMethod(const std::string& classPath,
                                              const std::string& methodName,
                                              const std::string& signature, const Args&... args) {
        return callString(classPath, methodName, signature, {Arg(args)...});
    }

    // A Java string as UTF-8; "" for null or on failure.
    static std::string jstringToString(JNIEnv* env, jstring text);
    static std::string jstringToString(jstring text);
    // A new local Java string from UTF-8 bytes; null (and a log line) on failure.
    static jstring newStringUTF8(JNIEnv* env, const std::string& text);

    // When a Java exception is pending: clears it, logs it with `where` and returns true.
    static bool clearException(JNIEnv* env, const std::string& where);

    static bool callVoid(const std::string& classPath, const std::string& methodName,
                         const std::string& signature, const std::vector<Arg>& args);
    static bool callBoolean(const std::string& classPath, const std::string& methodName,
                            const std::string& signature, const std::vector<Arg>& args);
    static int callInt(const std::string& classPath, const std::string& methodName,
                       const std::string& signature, const std::vector<Arg>& args);
    static float callFloat(const std::string& classPath, const std::string& methodName,
                           const std::string& signature, const std::vector<Arg>& args);
    static std::string callString(const std::string& classPath, const std::string& methodName,
                                  const std::string& signature, const std::vector<Arg>& args);
};

}  // namespace engine
