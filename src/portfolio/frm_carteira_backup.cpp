// The local backup the window offers when it closes: a whole copy of the
// portfolio database, written beside the chosen name and renamed over it.
#include "data/con_db.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/banco_dados.h"
#include "platform/caminhos.h"
#include "platform/dialogos.h"
#include "portfolio/frm_carteira.h"

#include <cstdio>
#include <filesystem>

namespace qv {

void frmCarteira::cmdBUP_Click() {
  namespace fs = std::filesystem;
  std::string pasta = LeConfig(kAplicacao, "Backup", "Pasta");
  if (pasta.empty()) pasta = CaminhoPrograma("Backup");
  std::error_code ec;
  fs::create_directories(pasta, ec);
  const std::string arquivo =
      servicos_.dialogos.SalvaArquivo("Backup", "Backup Quorvex (*.bku)|*.bku", pasta, "backup.bku");
  if (arquivo.empty()) return;
  if (fs::exists(arquivo, ec) &&
      servicos_.dialogos.Mensagem("Deseja substituir o backup existente?", "Backup", BotoesMsg::SimNao,
                                  IconeMsg::Pergunta) != RespostaMsg::Sim)
    return;
  const std::string temporario = arquivo + ".tmp";
  std::remove(temporario.c_str());
  BancoDados origem;
  bool ok = origem.Abre(CaminhoBanco(PapelBanco::BancoCarteira), false) &&
            origem.Executa("VACUUM INTO ?", {temporario});
  origem.Fecha();
  ok = ok && std::rename(temporario.c_str(), arquivo.c_str()) == 0;
  if (!ok) {
    std::remove(temporario.c_str());
    servicos_.dialogos.Mensagem("Não foi possível fazer o backup.", "Erro", BotoesMsg::Ok, IconeMsg::Critico);
    return;
  }
  servicos_.dialogos.Mensagem("Backup realizado com sucesso.", "Sucesso", BotoesMsg::Ok, IconeMsg::Informacao);
}

}  // namespace qv
