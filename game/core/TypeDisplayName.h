#pragma once

#include <string>
#include <typeinfo>

// The readable name of a class ("ZorvGameManager"), for log lines that name a type.
class TypeDisplayName {
 public:
  template <class T>
  static std::string Of() {
    return Demangle(typeid(T).name());
  }
  // Without namespaces or template arguments' owners: "Nalvex::ADManager" gives "ADManager".
  template <class T>
  static std::string SimpleOf() {
    return WithoutNamespace(Of<T>());
  }

  static std::string Demangle(const char* mangled);
  static std::string WithoutNamespace(const std::string& name);
};
