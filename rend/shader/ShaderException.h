#pragma once
// The renderer's only exceptions: a shader file that does not parse. The shader handler catches them.
#include <string>

namespace quor::tal2::rend {

class Exception {
public:
    virtual ~Exception() = default;
};

class ParserException : public Exception {
public:
    ParserException(std::string message, std::string line, int lineNumber)
        : mMessage(std::move(message)), mLine(std::move(line)), mLineNumber(lineNumber) {}

    virtual std::string getName() const { return "ParserException"; }
    virtual std::string getMessage() const { return mMessage; }
    virtual int getLineNumber() const { return mLineNumber; }
    virtual std::string getLine() const { return mLine; }

private:
    std::string mMessage;
    std::string mLine;
    int mLineNumber;
};

}  // namespace quor::tal2::rend
