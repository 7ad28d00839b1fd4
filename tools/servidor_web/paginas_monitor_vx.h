#pragma once
// The remote monitor page of the stand-in service, "/pingrzq/?VX=<token>&N=
// <status table>", where the signal-robot manager reports every five
// seconds: each request gets the next reply of its script (the last one
// repeats; "OK" when none is scripted), or, with a script file, the file's
// last line read at each request (a scenario appends the next reply as it
// goes; "\r\n" written out stands for a line end). The status tables
// received are kept percent-decoded, in arrival order. A request without
// both VX and N is answered 400 and its table is not kept.
#include <mutex>
#include <string>
#include <vector>

#include "servidor_web/servidor_web_teste.h"

namespace qv::teste {

class PaginasMonitorVX {
 public:
  void Roteiro(std::vector<RespostaRoteiro> respostas);
  void ArquivoRoteiro(std::string caminho);
  void Instala(ServidorWebTeste& servidor);
  RespostaRoteiro Responde(const RequisicaoRecebida& r);
  std::vector<std::string> Tabelas() const;

 private:
  mutable std::mutex m_;
  std::vector<RespostaRoteiro> roteiro_;
  size_t proxima_ = 0;
  std::string arquivo_;
  std::vector<std::string> tabelas_;
};

}  // namespace qv::teste
