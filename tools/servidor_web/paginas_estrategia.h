#pragma once
// Stand-in of the quote host's contract page "/lista.asp": the query A
// names a futures base code, and the reply lists the contracts of that base
// one per line, each ended by CR LF, as the host does. The contracts are
// given by the test; a base nobody gave gets an empty reply.
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "servidor_web/servidor_web_teste.h"

namespace qv::teste {

class PaginasEstrategia {
 public:
  void Contratos(const std::string& base, std::vector<std::string> codigos);
  // Answers "/lista.asp" of the server.
  void Instala(ServidorWebTeste& servidor);
  RespostaRoteiro Responde(const RequisicaoRecebida& r) const;

 private:
  mutable std::mutex mutex_;
  std::map<std::string, std::vector<std::string>> contratos_;
};

}  // namespace qv::teste
