#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Ref;

// Named messages between objects that do not know each other. Posts are synchronous; observers are
// not owned, so an observer removes itself (usually in its destructor).
class NotificationCenter {
public:
    using Handler = std::function<void(Ref* object)>;

    static NotificationCenter& instance();

    // A sender filter delivers only posts whose object is that sender; null accepts every post.
    // Adding the same (target, name, sender) twice keeps the first registration only.
    void addObserver(const void* target, const std::string& name, Handler handler, const Ref* sender = nullptr);
    void removeObserver(const void* target, const std::string& name);
    void removeAllObservers(const void* target);
    // Delivered to the observers registered when the post starts, in registration order.
    void post(const std::string& name, Ref* object = nullptr);

    std::size_t observerCount() const { return observers_.size(); }

private:
    struct Observer {
        const void* target;
        std::string name;
        Handler handler;
        const Ref* sender;
        bool removed = false;
    };

    void markRemoved(const std::function<bool(const Observer&)>& match);

    // Shared so that a post in progress keeps the handlers it is calling alive.
    std::vector<std::shared_ptr<Observer>> observers_;
};

}  // namespace eng
