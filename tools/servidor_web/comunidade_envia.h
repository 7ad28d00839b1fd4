#pragma once
// Stand-in of the service's study upload page "/comunidade/envia.asp": it
// decodes the six values A to F, checks them and keeps the study under the
// user's code, CPF and study name. Replies "1" for a new study, "2" for one
// it replaced, "0" for a request it refuses.
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "servidor_web/servidor_web_teste.h"

namespace qv::teste {

// One upload as the page decoded it (Windows-1252 bytes, as sent).
struct EnvioEstudo {
  std::string codigo, cpf, nome, descricao, arquivo, anonimo;
};

class ComunidadeEnvia {
 public:
  // Answers "/comunidade/envia.asp" of the server from now on.
  void Instala(ServidorWebTeste& servidor);

  RespostaRoteiro Responde(const RequisicaoRecebida& r);

  // Every upload the page accepted, in arrival order.
  std::vector<EnvioEstudo> Aceitos() const;
  // Why the last refused request was refused ("" when none was).
  std::string UltimaRecusa() const;

 private:
  mutable std::mutex mutex_;
  std::map<std::string, EnvioEstudo> guardados_;
  std::vector<EnvioEstudo> aceitos_;
  std::string ultimaRecusa_;
};

}  // namespace qv::teste
