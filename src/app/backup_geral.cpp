#include "app/backup_geral.h"

#include "common/shell.h"
#include "data/con_db.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/caminhos.h"
#include "platform/compacta_zip.h"
#include "platform/dialogos.h"

#include <filesystem>
#include <unistd.h>

namespace qv {

std::string ArquivoBackupGeral() { return CaminhoPrograma("Arquivos\\backup_geral.zip"); }

bool BackupGeral(const std::string& pasta) {
  const std::string arquivo = ArquivoBackupGeral();
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(arquivo).parent_path(), ec);
  return AdicionaPastaAoZip(arquivo, pasta).sucesso;
}

void EncerraProcessoJa() { EncerraProcessoAgora(0); }

bool RestauraConfig(Dialogos& d, const std::function<void()>& encerra) {
  const RespostaMsg resposta = d.Mensagem(
      "Esta ação fará com que todas as configurações do Quorvex\r\n"
      "sejam apagadas e voltem à sua configuração inicial.\r\n\r\n"
      "Deseja continuar (o gráfico será fechado)?",
      "Pergunta", BotoesMsg::SimNao, IconeMsg::Pergunta);
  if (resposta != RespostaMsg::Sim) return false;

  // The settings wiped stay in a copy beside the store, so a user who
  // restored by mistake can still get them back.
  const std::string copia = CopiaConfigAoLado("antes-de-restaurar");
  if (copia.empty()) {
    d.Mensagem("Não foi possível guardar uma cópia das configurações atuais.\r\n"
               "Nada foi apagado.",
               "Erro", BotoesMsg::Ok, IconeMsg::Critico);
    return false;
  }
  ApagaConfig(kAplicacao);
  ApagaConfig("BorvelAgt");
  d.Mensagem("Configuração inicial restaurada com sucesso.\r\n\r\n"
             "Uma cópia das configurações anteriores foi guardada em:\r\n" + copia,
             "Sucesso", BotoesMsg::Ok, IconeMsg::Informacao);
  // Only a program: a plain file of that name would be opened as a document.
  const std::string fecha = CaminhoPrograma("fzqn.exe");
  if (::access(fecha.c_str(), X_OK) == 0 && std::filesystem::is_regular_file(fecha))
    ExecutaShell(fecha, "Open", "0", 1);
  if (encerra) encerra();
  return true;
}

}  // namespace qv
