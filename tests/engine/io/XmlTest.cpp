/*
 * Checks that ParseXml gives a document whose elements and attributes can be read, and that
 * malformed text gives null and one error line with the caller's label.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/io/Xml.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

TEST(ParseXml, ReadsAWellFormedDocument) {
  LogCapture log;
  auto document = ParseXml(R"(<?xml version="1.0"?><ads every="3"><panel title="Hill"/></ads>)", "ad list");
  ASSERT_NE(document, nullptr);
  EXPECT_STREQ(document->document_element().name(), "ads");
  EXPECT_EQ(document->document_element().attribute("every").as_int(), 3);
  EXPECT_STREQ(document->child("ads").child("panel").attribute("title").value(), "Hill");
  EXPECT_TRUE(log.Lines().empty());
}

TEST(ParseXml, MalformedInputIsNullWithOneErrorLine) {
  // Blank and bare text count as malformed too, since they have no root element.
  for (const char* text : {"", "   ", "plain text", "<ads>", "<ads></panel>", "<ads attr=1/>", "<a><b></a></b>"}) {
    LogCapture log;
    EXPECT_EQ(ParseXml(text, "ad list"), nullptr) << text;
    EXPECT_EQ(log.Count(LogLevel::Error, "ad list"), 1) << text;
    EXPECT_EQ(log.Lines().size(), 1u) << text;
  }
}

}  // namespace
}  // namespace engine
