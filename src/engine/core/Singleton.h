#pragma once

#include <stdexcept>

namespace engine {

/// Destroys every single instance, the newest first. The next `getInstance` starts afresh.
void destroySingletons();

namespace detail {
void registerSingleton(void (*destroy)());
}

/// Base of the classes that have one instance for a run, made on first use.
template <class T>
class Singleton {
public:
    static T& getInstance() {
        if (!_instance) {
            _instance = new T;
            detail::registerSingleton([] {
                delete _instance;
                _instance = nullptr;
            });
        }
        return *_instance;
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() {
        if (_exists) throw std::logic_error("인스턴스 생성 오류");
        _exists = true;
    }
    ~Singleton() { _exists = false; }

private:
    static inline T* _instance = nullptr;
    static inline bool _exists = false;
};

}  // namespace engine
