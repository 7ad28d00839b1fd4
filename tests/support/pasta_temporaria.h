#pragma once
// A throw-away program folder and settings file for one test: while the
// object lives, QUORVEX_HOME and QUORVEX_SETTINGS point inside it.
#include <string>

namespace qv::teste {

class PastaTemporaria {
 public:
  PastaTemporaria();
  ~PastaTemporaria();
  PastaTemporaria(const PastaTemporaria&) = delete;
  PastaTemporaria& operator=(const PastaTemporaria&) = delete;

  const std::string& Caminho() const { return raiz_; }
  std::string Arquivo(const std::string& relativo) const { return raiz_ + "/" + relativo; }
  std::string PastaPrograma() const { return raiz_ + "/home"; }
  std::string ArquivoConfig() const { return raiz_ + "/settings.sqlite"; }

 private:
  std::string raiz_;
  std::string homeAntigo_, configAntigo_, runtimeAntigo_;
  bool tinhaHome_ = false, tinhaConfig_ = false, tinhaRuntime_ = false;
};

// Whole-file helpers for tests.
std::string LeArquivo(const std::string& caminho);
void GravaArquivo(const std::string& caminho, const std::string& bytes);

}  // namespace qv::teste
