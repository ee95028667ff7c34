// One frame and one touch (began + ended) on a scene of the play scene's size: 2,000 nodes, 500
// running actions, 50 touch-enabled widgets; and the same at half, a quarter and twice the size,
// so that the growth with the scene shows. "per_frame" / "per_touch" are seconds per iteration.
#include <benchmark/benchmark.h>

#include "engine/actions/Actions.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/input/EventDispatcher.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Widget.h"

namespace {

constexpr int kWidgets = 50;
constexpr int kLayers = 10;
constexpr int kGroupSize = 10;  // a node and the sprites under it

// Builds and runs the scene; returns a point inside the widget that is tried last, so that a
// touch there goes through every widget's hit test.
engine::Vec2 buildScene(int nodes, int actions) {
    engine::Driver::resetEngine();
    engine::Scene* scene = engine::Scene::create();
    std::vector<engine::Node*> animated;
    std::vector<engine::Layer*> layers;
    for (int i = 0; i < kLayers; ++i) {
        engine::Layer* layer = engine::Layer::create();
        scene->addChild(layer);
        layers.push_back(layer);
    }
    int left = nodes - kLayers - kWidgets;
    for (int g = 0; left > 0; ++g) {
        engine::Node* group = engine::Node::create();
        group->setPosition(static_cast<float>(g % 16) * 40.0f, static_cast<float>(g / 16) * 40.0f);
        layers[static_cast<size_t>(g % kLayers)]->addChild(group);
        animated.push_back(group);
        --left;
        for (int s = 1; s < kGroupSize && left > 0; ++s, --left) {
            engine::Sprite* sprite = engine::Sprite::create();
            sprite->setContentSize({20, 20});
            sprite->setPosition(static_cast<float>(s) * 4.0f, 0.0f);
            group->addChild(sprite);
            animated.push_back(sprite);
        }
    }
    for (int a = 0; a < actions && !animated.empty(); ++a) {
        engine::Node* target = animated[static_cast<size_t>(a) * animated.size() / static_cast<size_t>(actions)];
        target->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::MoveBy::create(1.0f, {10.0f, 0.0f}), engine::MoveBy::create(1.0f, {-10.0f, 0.0f}), nullptr)));
    }
    for (int w = 0; w < kWidgets; ++w) {
        engine::ui::Widget* widget = engine::ui::Widget::create();
        widget->setContentSize({40, 40});
        widget->setPosition(static_cast<float>(w % 10) * 60.0f + 10.0f, static_cast<float>(w / 10) * 60.0f + 10.0f);
        widget->setTouchEnabled(true);
        widget->addTouchEventListener([](engine::Ref*, engine::ui::Widget::TouchEventType) {});
        layers.back()->addChild(widget);
    }
    engine::Director::getInstance()->runWithScene(scene);
    engine::Driver().step(2);  // past every action's first, uncounted step
    return {30.0f, 30.0f};
}

void sceneArgs(benchmark::internal::Benchmark* b) {
    for (int scale : {1, 2, 4, 8}) b->Args({500 * scale, 125 * scale});
}

void BM_Frame(benchmark::State& state) {
    buildScene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    engine::Director* director = engine::Director::getInstance();
    for (auto _ : state) director->mainLoop(engine::Driver::FRAME);
    state.counters["per_frame"] =
        benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    engine::Driver::resetEngine();
}
BENCHMARK(BM_Frame)->Apply(sceneArgs)->ArgNames({"nodes", "actions"})->Unit(benchmark::kMicrosecond);

void BM_Touch(benchmark::State& state) {
    engine::Vec2 point = buildScene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    engine::AutoreleasePool& pool = engine::AutoreleasePool::getInstance();
    for (auto _ : state) {
        dispatcher->touchBegan(0, point);
        dispatcher->touchEnded(0, point);
        pool.clear();  // the frame would drain the touch
    }
    state.counters["per_touch"] =
        benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    engine::Driver::resetEngine();
}
BENCHMARK(BM_Touch)->Apply(sceneArgs)->ArgNames({"nodes", "actions"})->Unit(benchmark::kMicrosecond);

// A busy scene's tap: 700 touch listeners (widgets four levels down in 10 layers, beside 1,300
// other nodes). "top" lands on the widget tried first, which claims and swallows, so the time is
// the dispatch itself; "through" lands where no widget is and every listener is tried.
constexpr int kManyListeners = 700;

engine::Vec2 buildListenerScene(bool through) {
    engine::Driver::resetEngine();
    engine::Scene* scene = engine::Scene::create();
    engine::ui::Widget* top = nullptr;
    for (int l = 0; l < kLayers; ++l) {
        engine::Layer* layer = engine::Layer::create();
        scene->addChild(layer, l);
        for (int g = 0; g < kManyListeners / kLayers / 10; ++g) {
            engine::Node* group = engine::Node::create();
            group->setPosition(static_cast<float>(g) * 50.0f, static_cast<float>(l) * 100.0f);
            layer->addChild(group);
            engine::Node* holder = engine::Node::create();
            group->addChild(holder);
            for (int w = 0; w < 10; ++w) {
                engine::ui::Widget* widget = engine::ui::Widget::create();
                widget->setContentSize({4, 4});
                widget->setPosition(static_cast<float>(w) * 5.0f, 0.0f);
                widget->setTouchEnabled(true);
                widget->addTouchEventListener([](engine::Ref*, engine::ui::Widget::TouchEventType) {});
                holder->addChild(widget);
                for (int s = 0; s < 2; ++s) widget->addChild(engine::Sprite::create());
                top = widget;
            }
        }
    }
    engine::Director::getInstance()->runWithScene(scene);
    engine::Driver().step(2);
    if (through) return {-100.0f, -100.0f};
    return engine::Driver::worldCentre(top);
}

void BM_TouchManyListeners(benchmark::State& state) {
    engine::Vec2 point = buildListenerScene(state.range(0) != 0);
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    engine::AutoreleasePool& pool = engine::AutoreleasePool::getInstance();
    for (auto _ : state) {
        dispatcher->touchBegan(0, point);
        dispatcher->touchEnded(0, point);
        pool.clear();
    }
    state.counters["per_touch"] =
        benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    engine::Driver::resetEngine();
}
BENCHMARK(BM_TouchManyListeners)->Arg(0)->Arg(1)->ArgNames({"through"})->Unit(benchmark::kMicrosecond);

}  // namespace
