// Preloaded into the program: the threads it starts itself (std::thread and std::async,
// which begin in the C++ library) are refused as a full process table refuses them,
// while Qt's own threads start as usual.
#include <dlfcn.h>
#include <pthread.h>

#include <cerrno>
#include <cstring>

extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*start)(void*),
                              void* argument) {
  Dl_info where{};
  if (dladdr(reinterpret_cast<void*>(start), &where) != 0 && where.dli_fname != nullptr &&
      std::strstr(where.dli_fname, "libstdc++") != nullptr)
    return EAGAIN;
  using TCreate = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
  static const auto create = reinterpret_cast<TCreate>(dlsym(RTLD_NEXT, "pthread_create"));
  return create(thread, attributes, start, argument);
}
