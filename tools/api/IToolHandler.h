#pragma once
// The editors' tool handler as the application meets it at start-up: it registers the in-game tools by
// name ("ObjectEditor", "Benchmark", "ObjectAssembler"). A program without editors has none.
#include <string>

namespace quor::tal2::tool {

class IToolHandler {
public:
    // Registers the tool of class "quor.tal2.tool." + name; false when there is no such tool.
    virtual bool registerTool(const std::string& name) = 0;

protected:
    ~IToolHandler() = default;
};

// Null in a program without editors.
extern IToolHandler* toolHandler;

}  // namespace quor::tal2::tool
