/*
 * Turns a property-list dict into an emitter's settings. readFile finds and parses the file, then
 * hands the tree and the file's folder to fromPlist, which starts from the struct's defaults and
 * lets Keys overwrite the fields whose keys hold a usable value. A value of the wrong kind is
 * logged and costs only its own key; a missing file, a failed parse or a root that is not a dict
 * gives nullopt. The order of reading matters where a field is derived: the emission rate and the
 * additive flag need other fields read first.
 */
#include "engine/io/ParticleConfig.h"

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PlistReader.h"

namespace engine {

namespace {
// Reads keys into fields, logging keys that hold the wrong kind of value (the default stays).
class Keys {
public:
    Keys(const PlistValue& dict, const std::string& name) : _dict(dict), _name(name) {}

    void number(const char* key, float& field) const {
        if (const PlistValue* v = numeric(key)) field = v->asFloat();
    }
    void integer(const char* key, int& field) const {
        if (const PlistValue* v = numeric(key)) field = v->asInt(field);
    }
    void flag(const char* key, bool& field) const {
        const PlistValue* v = _dict.find(key);
        if (!v) return;
        // A number is accepted as well, so a list that writes its flags as numbers can be read.
        if (v->isBool() || v->isNumber()) {
            field = v->asBool();
        } else {
            wrong(key, "a bool");
        }
    }
    void text(const char* key, std::string& field) const {
        const PlistValue* v = _dict.find(key);
        if (!v) return;
        if (v->isString()) {
            field = v->asString();
        } else {
            wrong(key, "a string");
        }
    }
    void color(const char* prefix, Color4F& field) const {
        std::string p(prefix);
        // The prefix "startColor" reads "startColorRed" and so on. Each channel stands alone: a
        // missing one keeps its default while the others are set.
        number((p + "Red").c_str(), field.r);
        number((p + "Green").c_str(), field.g);
        number((p + "Blue").c_str(), field.b);
        number((p + "Alpha").c_str(), field.a);
    }
    void point(const char* prefix, Vec2& field) const {
        std::string p(prefix);
        // The suffix is a lower-case letter put straight after the prefix: "gravity" reads
        // "gravityx" and "gravityy".
        number((p + "x").c_str(), field.x);
        number((p + "y").c_str(), field.y);
    }

private:
    const PlistValue* numeric(const char* key) const {
        const PlistValue* v = _dict.find(key);
        // An absent key is normal and passes silently; only a value of the wrong kind is logged.
        // Both give nullptr, on which the callers leave their field as it was.
        if (!v) return nullptr;
        if (!v->isNumber()) {
            wrong(key, "a number");
            return nullptr;
        }
        return v;
    }
    void wrong(const char* key, const char* expected) const {
        log("%s: \"%s\" is not %s; using the default", _name.c_str(), key, expected);
    }

    // References, not copies: the dict and the name must outlive this object, as the parameters of
    // fromPlist do.
    const PlistValue& _dict;
    const std::string& _name;
};
}  // namespace

std::optional<ParticleConfig> ParticleConfig::readFile(const std::string& file) {
    std::string path = FileUtils::getInstance().fullPathForFilename(file);
    if (path.empty()) {
        log("%s: particle list not found", file.c_str());
        return std::nullopt;
    }
    std::optional<PlistValue> root = PlistReader::readFile(path);
    if (!root) return std::nullopt;
    // The name as given goes on into the log messages, while the folder comes from the resolved
    // path, so that the texture is sought beside the file actually read.
    return fromPlist(*root, file, std::filesystem::path(path).parent_path().string());
}

std::optional<ParticleConfig> ParticleConfig::fromPlist(const PlistValue& root, const std::string& name,
                                                        const std::string& folder) {
    if (!root.isDict()) {
        log("%s: particle list is not a dict", name.c_str());
        return std::nullopt;
    }
    ParticleConfig c;
    Keys keys(root, name);
    keys.number("duration", c.duration);
    keys.integer("maxParticles", c.maxParticles);
    keys.number("particleLifespan", c.particleLifespan);
    keys.number("particleLifespanVariance", c.particleLifespanVariance);
    // Without the key the rate is what keeps maxParticles alive at once: 100 particles living 2
    // seconds give 50 per second. A lifespan of zero would divide by zero, so the default rate
    // stays then. A key of the wrong kind still counts as present and leaves the default, not the
    // derived rate.
    if (root.contains("emissionRate")) {
        keys.number("emissionRate", c.emissionRate);
    } else if (c.particleLifespan > 0.0f) {
        c.emissionRate = static_cast<float>(c.maxParticles) / c.particleLifespan;
    }

    keys.text("textureFileName", c.textureFileName);
    if (!c.textureFileName.empty()) {
        FileUtils& files = FileUtils::getInstance();
        // The folder of the list comes before the search paths: "dot.png" in a list from
        // "/app/res/fx" is tried as "/app/res/fx/dot.png" first. An absolute texture name replaces
        // the folder when joined.
        std::string beside = folder.empty() ? "" : (std::filesystem::path(folder) / c.textureFileName).string();
        c.texturePath = beside.empty() ? "" : files.fullPathForFilename(beside);
        // If this fails too, texturePath stays empty and the settings are still returned; the
        // caller has to check it.
        if (c.texturePath.empty()) c.texturePath = files.fullPathForFilename(c.textureFileName);
    }

    keys.integer("blendFuncSource", c.blendFuncSource);
    keys.integer("blendFuncDestination", c.blendFuncDestination);
    // The destination factor gives the default and the flag, read afterwards, overrides it: a
    // destination of 1 with "blendAdditive" false ends as false. In the other order the flag would
    // be lost.
    c.blendAdditive = c.blendFuncDestination == 1;
    keys.flag("blendAdditive", c.blendAdditive);

    // Read into an int first, so that the range is checked before the cast and no value outside
    // the enum's 0 to 2 reaches the field. A 7 is logged and the default kept.
    int positionType = static_cast<int>(c.positionType);
    keys.integer("positionType", positionType);
    if (positionType >= 0 && positionType <= 2) {
        c.positionType = static_cast<PositionType>(positionType);
    } else {
        log("%s: unknown \"positionType\" %d; using free", name.c_str(), positionType);
    }
    int emitterType = static_cast<int>(c.emitterMode);
    keys.integer("emitterType", emitterType);
    // The same check with two values: a 2 is logged and leaves the default mode.
    if (emitterType == 0 || emitterType == 1) {
        c.emitterMode = static_cast<EmitterMode>(emitterType);
    } else {
        log("%s: unknown \"emitterType\" %d; using gravity", name.c_str(), emitterType);
    }

    keys.point("sourcePosition", c.sourcePosition);
    keys.point("sourcePositionVariance", c.sourcePositionVariance);
    keys.number("angle", c.angle);
    keys.number("angleVariance", c.angleVariance);

    keys.number("startParticleSize", c.startSize);
    keys.number("startParticleSizeVariance", c.startSizeVariance);
    keys.number("finishParticleSize", c.finishSize);
    keys.number("finishParticleSizeVariance", c.finishSizeVariance);
    keys.number("rotationStart", c.rotationStart);
    keys.number("rotationStartVariance", c.rotationStartVariance);
    keys.number("rotationEnd", c.rotationEnd);
    keys.number("rotationEndVariance", c.rotationEndVariance);

    keys.color("startColor", c.startColor);
    keys.color("startColorVariance", c.startColorVariance);
    keys.color("finishColor", c.finishColor);
    keys.color("finishColorVariance", c.finishColorVariance);

    keys.point("gravity", c.gravity);
    keys.number("speed", c.speed);
    keys.number("speedVariance", c.speedVariance);
    keys.number("radialAcceleration", c.radialAcceleration);
    // Some keys are spelled differently from their fields, here "Accel" for "Acceleration". A
    // mistyped key goes unnoticed, since absent keys are not logged.
    keys.number("radialAccelVariance", c.radialAccelerationVariance);
    keys.number("tangentialAcceleration", c.tangentialAcceleration);
    keys.number("tangentialAccelVariance", c.tangentialAccelerationVariance);

    // The radius settings are read in either emitter mode, as the gravity ones above are, so both
    // sets are filled whatever emitterMode says.
    keys.number("maxRadius", c.maxRadius);
    keys.number("maxRadiusVariance", c.maxRadiusVariance);
    keys.number("minRadius", c.minRadius);
    keys.number("minRadiusVariance", c.minRadiusVariance);
    keys.number("rotatePerSecond", c.rotatePerSecond);
    keys.number("rotatePerSecondVariance", c.rotatePerSecondVariance);
    return c;
}

}  // namespace engine
