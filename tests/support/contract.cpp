#include "tests/support/contract.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>

#include "zindaradsp/types.h"

namespace test {
namespace {

using Variables = std::map<std::string, std::string>;

// "s16" or "36".
u32 sizeOfType(const std::string& type) {
  return static_cast<u32>(std::isdigit(type[0]) ? std::stoi(type) : std::stoi(type.substr(1)) / 8);
}

class Evaluator {
 public:
  Evaluator(std::string_view text, const std::function<u64(const std::string&)>& valueOf)
      : rest_(text), valueOf_(valueOf) {}

  u64 whole() {
    const u64 value = sum();
    if (!rest_.empty()) throw std::runtime_error("stray text in an expression: " + std::string(rest_));
    return value;
  }

 private:
  bool skip(char c) {
    if (!rest_.starts_with(c)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  u64 sum() {
    for (u64 value = product();;) {
      if (skip('+'))
        value = static_cast<u32>(value + product());
      else if (skip('-'))
        value = static_cast<u32>(value - product());
      else
        return value;
    }
  }

  u64 product() {
    for (u64 value = factor();;) {
      if (skip('*'))
        value = static_cast<u32>(value * factor());
      else if (skip('/'))
        value /= factor();
      else
        return value;
    }
  }

  u64 factor() {
    if (skip('-')) return static_cast<u32>(0 - factor());
    std::string word;
    while (!rest_.empty() && std::isalnum(rest_.front())) {
      word += rest_.front();
      rest_.remove_prefix(1);
    }
    if (!skip('(')) return std::isdigit(word[0]) ? std::stoull(word, nullptr, 0) : valueOf_(word);
    const u64 value = sum();
    if (!skip(')')) throw std::runtime_error("unclosed parenthesis");
    return word.empty() ? value : narrowed(value, sizeOfType(word), word[0] == 's');
  }

  std::string_view rest_;
  const std::function<u64(const std::string&)>& valueOf_;
};

// name[:kind][:type][=expression]
Parameter parseParameter(const std::string& text) {
  static const std::map<std::string, Parameter::Kind> kKinds = {
      {"pair", Parameter::kPair},    {"in", Parameter::kIn},     {"out", Parameter::kOut},
      {"inout", Parameter::kInOut},  {"word", Parameter::kWord}, {"status", Parameter::kStatus},
      {"preset", Parameter::kPreset}};

  static const std::map<std::string, std::vector<u32>> kNestings = {{"levels", {1, 0, 0, 0, 0}},
                                                                    {"vectors8", {1, 0}},
                                                                    {"vectors32", {4, 0}},
                                                                    {"sets", {4, 0, 4, 0, 0, 0, 0, 2, 0, 0}}};

  const Words sides = split(text, "=");
  const Words fields = split(sides.at(0), ":");
  Parameter parameter;
  parameter.name = fields.at(0);
  if (sides.size() > 1) parameter.initial = sides[1];
  for (std::size_t i = 1; i < fields.size(); ++i) {
    const std::string& field = fields[i];
    if (kKinds.contains(field)) {
      parameter.kind = kKinds.at(field);
    } else if (kNestings.contains(field)) {
      parameter.nesting = kNestings.at(field);
      parameter.size = static_cast<u32>(4 * parameter.nesting.size());
    } else {
      parameter.size = sizeOfType(field);
      parameter.isSigned = field[0] == 's';
    }
  }
  if (parameter.kind == Parameter::kPair) parameter.size = 8;
  return parameter;
}

void define(Variables& variables, const Words& words) {
  for (const std::string& word : words) {
    const std::size_t equals = word.find('=');
    if (equals != std::string::npos) variables[word.substr(0, equals)] = word.substr(equals + 1);
  }
}

std::string substitute(std::string text, const Variables& variables) {
  for (std::size_t start = text.find('$'); start != std::string::npos; start = text.find('$')) {
    std::size_t end = start + 1;
    while (std::isalnum(text[end])) ++end;
    text.replace(start, end - start, variables.at(text.substr(start + 1, end - start - 1)));
  }
  return text;
}

void addRow(Contract& contract, const std::string& keyword, const std::string& rest) {
  const auto append = [](Words& to, const Words& more) { to.insert(to.end(), more.begin(), more.end()); };
  if (keyword == "params") {
    for (const std::string& word : split(rest)) contract.parameters.push_back(parseParameter(word));
  } else if (keyword == "set") {
    contract.setup += rest;
  } else if (keyword == "object") {
    contract.creator = static_cast<u32>(std::stoi(split(rest).at(0)));
    contract.releaser = static_cast<u32>(std::stoi(split(rest).at(1)));
  } else if (keyword == "vision") {
    append(contract.arguments, split(rest));
  } else if (keyword == "accept") {
    append(contract.accepted, split(rest, "|"));
  } else if (keyword == "refuse" || keyword == "silent") {
    contract.checks.push_back({RESULT_BAD_ARGUMENTS, keyword == "refuse", split(rest, "|")});
  } else if (keyword == "fail") {
    contract.checks.push_back({RESULT_CHECK_FAILED, true, split(rest, "|")});
  } else if (keyword != "method" && keyword != "let") {
    throw std::runtime_error("unknown row " + keyword);
  }
}

Contract parseMethod(const Words& method, const Words& block) {
  Contract contract;
  contract.id = static_cast<u32>(std::stoi(method.at(1)));
  contract.name = method.at(2);

  Variables variables = {{"calls", "%"}, {"logs", "%Q"}};
  for (const std::string& row : block) {
    if (row.starts_with("let ")) define(variables, split(row));
  }
  define(variables, method);

  for (std::string row : block) {
    const auto takeWord = [&row] {
      std::string word = split(row).at(0);
      row.erase(0, row.find(word) + word.size());
      return word;
    };
    if (row.starts_with('@') && std::ranges::count(split(takeWord(), "@,"), method[1]) == 0) continue;
    const std::string keyword = takeWord();
    addRow(contract, keyword, keyword == "method" ? row : substitute(row, variables));
  }

  const auto withStem = [&](std::string text) {
    const std::size_t at = text.find('%');
    return at == std::string::npos ? text : text.replace(at, 1, contract.name, 0, contract.name.size() - 1);
  };
  if (!contract.arguments.empty()) contract.function = withStem(variables["calls"]);
  contract.logName = withStem(variables["logs"]);
  return contract;
}

std::vector<Words> readBlocks(const std::filesystem::path& path) {
  std::vector<Words> blocks(1);
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) {
    if (line.empty()) {
      blocks.emplace_back();
      continue;
    }
    line = line.substr(0, line.find('#'));
    if (line.starts_with(' ') && !blocks.back().empty()) {
      blocks.back().back() += line;
    } else if (!line.empty()) {
      blocks.back().push_back(line);
    }
  }
  return blocks;
}

std::vector<Contract> readContracts() {
  std::vector<Contract> all;
  for (const auto& file : std::filesystem::directory_iterator(ZDR_CONTRACTS_DIR)) {
    if (file.path().extension() != ".txt") continue;
    for (const Words& block : readBlocks(file.path())) {
      for (const std::string& row : block) {
        try {
          if (row.starts_with("method ")) all.push_back(parseMethod(split(row), block));
        } catch (const std::exception& error) {
          throw std::runtime_error(file.path().string() + ": " + row + ": " + error.what());
        }
      }
    }
  }
  std::ranges::sort(all, {}, &Contract::id);
  return all;
}

}  // namespace

Words split(std::string_view text, std::string_view separators) {
  Words words;
  for (std::size_t start = text.find_first_not_of(separators); start != std::string_view::npos;) {
    const std::size_t end = text.find_first_of(separators, start);
    words.emplace_back(text.substr(start, end - start));
    start = text.find_first_not_of(separators, end);
  }
  return words;
}

u32 narrowed(u64 value, u32 size, bool isSigned) {
  const u32 unused = 32 - 8 * size;
  const u32 top = static_cast<u32>(value) << unused;
  return isSigned ? static_cast<u32>(static_cast<s32>(top) >> unused) : top >> unused;
}

u64 evaluate(std::string_view expression, const std::function<u64(const std::string&)>& valueOf) {
  return Evaluator(expression, valueOf).whole();
}

const std::vector<Contract>& contracts() {
  static const std::vector<Contract> all = readContracts();
  return all;
}

const Contract& contract(u32 id) {
  const auto found = std::ranges::lower_bound(contracts(), id, {}, &Contract::id);
  if (found == contracts().end() || found->id != id)
    throw std::runtime_error("no contract for method " + std::to_string(id));
  return *found;
}

}  // namespace test
