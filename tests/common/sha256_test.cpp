#include "common/sha256.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/pasta_temporaria.h"

namespace qv {
namespace {

TEST(CalculaSHA256, IgualAoSha256sum) {
  // Expected digests: printf '%s' TEXT | sha256sum
  struct Caso {
    std::string bytes;
    const char* sha;
  };
  const std::vector<Caso> casos = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},  // one block
      {std::string(56, 'b'), "a5fc6e203a4c2b657d0d153885932414b2ffc6a93f0f8bf8b3183315e5a7212c"},  // two
      {std::string(64, 'c'), "52b6419d27bd7f547cee3b92f8c17a908b8a49601ecbec161e5030de1dfe9e0a"},
      {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  for (const auto& c : casos) EXPECT_EQ(CalculaSHA256(c.bytes), c.sha) << c.bytes.size();
}

TEST(CalculaSHA256, ArquivoEmPartesIgualAoTodo) {
  teste::PastaTemporaria pasta;
  std::string bytes;
  for (int i = 0; i < 200000; ++i) bytes += static_cast<char>(i * 7 + i / 251);
  const std::string caminho = pasta.Arquivo("a.bin");
  teste::GravaArquivo(caminho, bytes);
  EXPECT_EQ(CalculaSHA256Arquivo(caminho), CalculaSHA256(bytes));
  EXPECT_FALSE(CalculaSHA256Arquivo(pasta.Arquivo("falta.bin")).has_value());
}

}  // namespace
}  // namespace qv
