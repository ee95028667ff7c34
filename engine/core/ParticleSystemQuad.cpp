/*
 * Runs an emitter's clock and counters without making any particles. Both ways of creating one go
 * through initWithTotalParticles, which schedules the per-frame update; a system read from a file
 * then copies its settings over the defaults. While active, update adds up running time and
 * emission. Once stopped, it counts only the wait before auto-removal.
 */
#include "engine/core/ParticleSystemQuad.h"

#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"

namespace engine {

namespace {
// Times are compared with this tolerance so that n frames of 1/60 s reach n/60 s.
constexpr double kTolerance = 1e-6;
}

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& plistFile) {
    return engine::finishCreate(new ParticleSystemQuad(), &ParticleSystemQuad::initWithFile, plistFile);
}

ParticleSystemQuad* ParticleSystemQuad::createWithTotalParticles(int numberOfParticles) {
    return engine::finishCreate(new ParticleSystemQuad(), &ParticleSystemQuad::initWithTotalParticles, numberOfParticles);
}

bool ParticleSystemQuad::init() { return initWithTotalParticles(0); }

bool ParticleSystemQuad::initWithTotalParticles(int numberOfParticles) {
    _anchorPoint = Vec2::ANCHOR_MIDDLE;
    _totalParticles = numberOfParticles;
    scheduleUpdate();
    return true;
}

bool ParticleSystemQuad::initWithFile(const std::string& plistFile) {
    std::optional<ParticleConfig> config = ParticleConfig::readFile(plistFile);
    if (!config) return false;
    if (!initWithTotalParticles(config->maxParticles)) return false;
    _file = plistFile;
    _config = *config;
    // These are copied out of _config so that the setters change the running values while
    // getConfig still returns what the file said.
    _duration = config->duration;
    _emissionRate = config->emissionRate;
    _blendAdditive = config->blendAdditive;
    switch (config->positionType) {
        case ParticleConfig::PositionType::Free: _positionType = PositionType::FREE; break;
        case ParticleConfig::PositionType::Relative: _positionType = PositionType::RELATIVE; break;
        case ParticleConfig::PositionType::Grouped: _positionType = PositionType::GROUPED; break;
    }
    return true;
}

Node::Description ParticleSystemQuad::describe() const { return {"ParticleSystemQuad", _file}; }

void ParticleSystemQuad::stopSystem() {
    // A second stop must not set _sinceStop back to 0, or the auto-removal would be put off.
    if (!_active) return;
    _active = false;
    _sinceStop = 0.0;
}

void ParticleSystemQuad::resetSystem() {
    _active = true;
    _elapsed = 0.0;
    _emitted = 0.0;
    _sinceStop = 0.0;
}

void ParticleSystemQuad::update(float dt) {
    if (_active) {
        _elapsed += static_cast<double>(dt);
        // The sum keeps its fraction, so slow rates still add up: 10 a second at 1/60 s adds about
        // 0.167 a frame.
        _emitted += static_cast<double>(_emissionRate) * static_cast<double>(dt);
        if (_duration >= 0.0f && _elapsed + kTolerance >= static_cast<double>(_duration)) stopSystem();
        return;
    }
    // The wait gathers time only while auto-remove is on and there is a parent, so switching it on
    // late starts the wait then, not at the stop.
    if (!_autoRemoveOnFinish || !_parent) return;
    _sinceStop += static_cast<double>(dt);
    double lastLife = static_cast<double>(_config.particleLifespan + _config.particleLifespanVariance);
    if (_sinceStop + kTolerance >= lastLife) {
        // The parent may hold the last reference; self keeps this object alive until
        // removeFromParent has returned.
        RefPtr<ParticleSystemQuad> self(this);
        removeFromParent();
    }
}

}  // namespace engine
