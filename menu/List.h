#pragma once
// What the streams ask of a list of objects; the list kinds implement it.
namespace quor::vyne {

class System;
class Stream;
class IStream;
class OStream;

class List {
public:
    virtual ~List() = default;
    virtual bool load(System& system, IStream& stream) = 0;
    virtual bool save(System& system, OStream& stream) = 0;
    virtual bool clear(System& system) = 0;
    virtual bool streamAll(System& system, Stream& stream) = 0;
};

}  // namespace quor::vyne
