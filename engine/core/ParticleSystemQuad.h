#pragma once
// A particle emitter that emits nothing visible: it keeps its settings (from a particle list
// through ParticleConfig), whether it is active, the time it has run and how many particles it
// would have emitted (emission rate x active time).
//
// Driven by the frame loop (its own per-frame update, so only in the running scene): a finite
// system (duration >= 0) stops when its time reaches the duration. With auto-remove on, a stopped
// system removes itself from its parent once its last particle would have died (the particle
// lifespan plus its variance after the stop).

#include <optional>
#include <string>

#include "engine/core/Node.h"
#include "engine/io/ParticleConfig.h"

namespace engine {

class ParticleSystemQuad : public Node {
public:
    enum class PositionType { FREE, RELATIVE, GROUPED };
    static constexpr float DURATION_INFINITY = -1.0f;

    // Null, with the reader's log line, when the list cannot be read.
    static ParticleSystemQuad* create(const std::string& plistFile);
    // An empty system (no settings, forever, active) for that many particles.
    static ParticleSystemQuad* createWithTotalParticles(int numberOfParticles);

    bool init() override;
    virtual bool initWithFile(const std::string& plistFile);
    virtual bool initWithTotalParticles(int numberOfParticles);
    Description describe() const override;

    const std::string& getFile() const { return _file; }
    // The settings read from the list (the defaults for an empty system).
    const ParticleConfig& getConfig() const { return _config; }

    void setDuration(float duration) { _duration = duration; }
    float getDuration() const { return _duration; }
    void setTotalParticles(int count) { _totalParticles = count; }
    int getTotalParticles() const { return _totalParticles; }
    void setEmissionRate(float rate) { _emissionRate = rate; }
    float getEmissionRate() const { return _emissionRate; }
    void setPositionType(PositionType type) { _positionType = type; }
    PositionType getPositionType() const { return _positionType; }
    void setBlendAdditive(bool additive) { _blendAdditive = additive; }
    bool isBlendAdditive() const { return _blendAdditive; }
    void setAutoRemoveOnFinish(bool autoRemove) { _autoRemoveOnFinish = autoRemove; }
    bool isAutoRemoveOnFinish() const { return _autoRemoveOnFinish; }

    bool isActive() const { return _active; }
    void stopSystem();
    // Starts again from the beginning: active, time and counter at 0.
    void resetSystem();
    // Seconds run since the start (or the last reset).
    double getElapsed() const { return _elapsed; }
    // Particles emitted since the start (or the last reset).
    long getEmittedCount() const { return static_cast<long>(_emitted); }

    void update(float dt) override;

protected:
    ParticleSystemQuad() = default;

    std::string _file;
    ParticleConfig _config;
    float _duration = DURATION_INFINITY;
    int _totalParticles = 0;
    float _emissionRate = 0.0f;
    PositionType _positionType = PositionType::FREE;
    bool _blendAdditive = false;
    bool _autoRemoveOnFinish = false;
    bool _active = true;
    double _elapsed = 0.0;
    double _emitted = 0.0;
    double _sinceStop = 0.0;
};

}  // namespace engine
