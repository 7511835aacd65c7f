#pragma once
// MonetizationServices: the only surface of the monetization layer the game calls, one nested class per
// concern, each in its own header beside this one. Almost every call forwards unchanged to the manager
// that owns the concern. All calls are made on the main thread, except Dispatcher::Add, which is how
// code on another thread gets work onto it.

namespace Monetization::Runtime {

class MonetizationServices {
public:
    class Ads;
    class Analytics;
    class Dispatcher;
    class Internet;
    class Remote;
    class SDK;
};

}  // namespace Monetization::Runtime
