#pragma once
// The settings of a particle emitter, read from a particle property list. Keys the file lacks
// keep the defaults below; the particle system node reads this plain struct.

#include <optional>
#include <string>

#include "engine/base/Color4F.h"
#include "engine/base/Vec2.h"
#include "engine/io/PlistValue.h"

namespace engine {

struct ParticleConfig {
    enum class EmitterMode { Gravity = 0, Radius = 1 };
    enum class PositionType { Free = 0, Relative = 1, Grouped = 2 };

    // Seconds the emitter runs; DURATION_INFINITY runs until stopped.
    static constexpr float DURATION_INFINITY = -1.0f;

    float duration = DURATION_INFINITY;
    int maxParticles = 0;
    // Particles per second: "emissionRate" when given, else maxParticles / particleLifespan
    // (0 when the lifespan is 0).
    float emissionRate = 0.0f;
    float particleLifespan = 0.0f;
    float particleLifespanVariance = 0.0f;

    // "textureFileName" as written, and the picture found next to the list (else through the
    // search paths); "" when it cannot be found.
    std::string textureFileName;
    std::string texturePath;

    // GL blend factors as stored (770 = source alpha, 1 = one, 771 = one minus source alpha).
    int blendFuncSource = 770;
    int blendFuncDestination = 771;
    // "blendAdditive" when given, else whether the destination factor is one.
    bool blendAdditive = false;

    PositionType positionType = PositionType::Free;
    EmitterMode emitterMode = EmitterMode::Gravity;

    Vec2 sourcePosition;
    Vec2 sourcePositionVariance;
    float angle = 0.0f;
    float angleVariance = 0.0f;

    float startSize = 0.0f;
    float startSizeVariance = 0.0f;
    float finishSize = 0.0f;
    float finishSizeVariance = 0.0f;
    float rotationStart = 0.0f;
    float rotationStartVariance = 0.0f;
    float rotationEnd = 0.0f;
    float rotationEndVariance = 0.0f;

    Color4F startColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color4F startColorVariance{0.0f, 0.0f, 0.0f, 0.0f};
    Color4F finishColor{1.0f, 1.0f, 1.0f, 0.0f};
    Color4F finishColorVariance{0.0f, 0.0f, 0.0f, 0.0f};

    // Gravity mode.
    Vec2 gravity;
    float speed = 0.0f;
    float speedVariance = 0.0f;
    float radialAcceleration = 0.0f;
    float radialAccelerationVariance = 0.0f;
    float tangentialAcceleration = 0.0f;
    float tangentialAccelerationVariance = 0.0f;

    // Radius mode.
    float maxRadius = 0.0f;
    float maxRadiusVariance = 0.0f;
    float minRadius = 0.0f;
    float minRadiusVariance = 0.0f;
    float rotatePerSecond = 0.0f;
    float rotatePerSecondVariance = 0.0f;

    // The file is found through FileUtils. Nothing, with a log line, when it is missing, does not
    // parse, or is not a dict.
    static std::optional<ParticleConfig> readFile(const std::string& file);
    // `name` labels log lines; `folder` is where the texture is looked for first ("" for none).
    static std::optional<ParticleConfig> fromPlist(const PlistValue& root, const std::string& name,
                                                   const std::string& folder);
};

}  // namespace engine
