#include "market/envio_analise.h"

#include "common/arquivo_texto.h"
#include "common/chaves_config.h"
#include "common/conversoes.h"
#include "common/embaralha.h"
#include "common/sessao.h"
#include "data/codifica_url.h"
#include "market/resposta_analise.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/caminhos.h"

#include <filesystem>

namespace qv {

namespace {

constexpr const char* kChaveHost = "FTPAnalises";
constexpr const char* kChaveUsuario = "FTPAnalisesUsuario";
constexpr const char* kChaveSenha = "FTPAnalisesSenha";

std::string LeEmbaralhado(const char* chave) {
  const std::string v = LeConfig(kAplicacao, kSecaoServidores, chave);
  return v.empty() ? std::string() : Desembaralha(v);
}

}  // namespace

ConfigFtp ConfigFtpAnalises() {
  return {LeEmbaralhado(kChaveHost), LeEmbaralhado(kChaveUsuario), LeEmbaralhado(kChaveSenha)};
}

bool GravaConfigFtpAnalises(const ConfigFtp& c) {
  return GravaConfig(kAplicacao, kSecaoServidores, kChaveHost, Embaralha(c.servidor)) &&
         GravaConfig(kAplicacao, kSecaoServidores, kChaveUsuario, Embaralha(c.usuario)) &&
         GravaConfig(kAplicacao, kSecaoServidores, kChaveSenha, Embaralha(c.senha));
}

std::string TextoPublicacaoAnalise(const std::string& comentario) {
  return QuebrasParaServico(TiraAcentos(comentario));
}

std::string UrlLeituraAnalise(const std::string& site, const std::string& simbolo, const std::string& cpf) {
  return site + "/analises/download.asp?P=" + CodificaURL(simbolo, true) + "&C=" + CodificaURL(cpf, true);
}

std::string UrlPublicacaoAnalise(const std::string& site, const std::string& simbolo, const std::string& cpf,
                                 const std::string& comentario) {
  return site + "/analises/upload.asp?P=" + CodificaURL(simbolo, true) + "&C=" + CodificaURL(cpf, true) + "&A=" +
         CodificaURL(TextoPublicacaoAnalise(comentario), true);
}

std::string CaminhoRemotoAnalise(const std::string& simbolo) { return "/Web/analises/" + simbolo + ".zbl"; }

std::string ArquivoLocalAnalise(const std::string& simbolo) { return CaminhoPrograma(simbolo + ".zbl"); }

ResultadoEnvioAnalise EnviaAnalise(PassosEnvioAnalise& passos, Sessao& sessao, const std::string& simbolo,
                                   const std::string& comentario) {
  ResultadoEnvioAnalise r;
  if (!passos.conecta().ok) return r;
  r.conectou = true;
  const std::string local = ArquivoLocalAnalise(simbolo);
  // A file of an earlier send that failed is not taken for this chart.
  std::error_code semArquivo;
  std::filesystem::remove(local, semArquivo);
  passos.salvaLayout();
  if (const std::optional<std::string> bytes = LeArquivoBytes(local)) {
    const ResultadoFtp envio = passos.envia(CaminhoRemotoAnalise(simbolo), *bytes);
    r.arquivoEnviado = envio.ok;
    r.motivoArquivo = envio.erro;
    if (envio.ok) std::filesystem::remove(local, semArquivo);
  } else {
    r.motivoArquivo = "o layout do gráfico não foi salvo";
  }
  r.publicado = passos.publica(UrlPublicacaoAnalise(sessao.SiteServico, simbolo, sessao.Log_CPF, comentario));
  passos.fecha();
  if (r.publicado && sessao.Log_Analises.find(simbolo) == std::string::npos) {
    sessao.Log_Analises += simbolo + ";";
    r.listaAlterada = true;
  }
  return r;
}

std::string MensagemFalhaEnvio(const ResultadoEnvioAnalise& r, const std::string& simbolo) {
  if (r.arquivoEnviado && r.publicado) return {};
  std::string m;
  if (!r.arquivoEnviado) {
    m = "Não foi possível enviar o gráfico (" + r.motivoArquivo + ").";
    if (std::filesystem::exists(ArquivoLocalAnalise(simbolo)))
      m += "\r\n\r\nO arquivo foi mantido em:\r\n" + ArquivoLocalAnalise(simbolo);
  }
  if (!r.publicado) {
    if (!m.empty()) m += "\r\n\r\n";
    m += r.arquivoEnviado ? "O gráfico foi enviado, mas não foi possível publicar o texto da análise."
                          : "Não foi possível publicar o texto da análise.";
  } else {
    m += "\r\n\r\nO texto da análise foi publicado.";
  }
  return m;
}

}  // namespace qv
