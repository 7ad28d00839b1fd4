#include "app/resposta_acesso.h"

#include "common/arquivo_texto.h"
#include "common/embaralha.h"
#include "common/sessao.h"
#include "data/codifica_url.h"
#include "platform/resposta_bruta.h"
#include "platform/textos.h"

namespace qv {
namespace {

bool Digito(char c) { return c >= '0' && c <= '9'; }

}  // namespace

const std::string& RespostaAcesso::Valor(const std::string& chave) const {
  static const std::string vazio;
  const auto it = valores.find(chave);
  return it == valores.end() ? vazio : it->second;
}

const std::vector<std::string>& ChavesAcesso() {
  static const std::vector<std::string> chaves = {
      "OFFLD=", "SoZQBroker=", "CloudZQ=", "Crzqd=", "Off=", "Rodape=", "R=", "Fone=", "V=", "Selic=", "HVerao=",
      "Dolar=", "Satad=", "Cotad=", "SQL=", "Nome=", "Auto=", "TamanhoDat=", "Rotear=", "RotearHTTP=", "LogIP=",
      "Codigo=", "Quindaro=", "CPF=", "Endereco=", "CEP=", "Cidade=", "Telefone=", "Email=", "Data=", "ZQBrowser=",
      "UltAc=", "Acessos=", "Inicio=", "TZQBook=", "TDDE=", "TRZQ=", "TZQOP=", "ZQFEED=", "TZQ=", "TEstPers=",
      "TSolvane=", "Analises=", "AnalisesZUZ=", "Tarvelo="};
  return chaves;
}

RespostaAcesso LeRespostaAcesso(std::string_view recebido) {
  RespostaAcesso r;
  std::string corpo(recebido);
  if (recebido.starts_with("HTTP/")) {
    const LeituraBruta bruta = LeRespostaBruta(recebido);
    if (!bruta.resposta || bruta.resposta->status != 200) {
      r.erro = bruta.resposta ? 9 : bruta.erro;
      r.motivo = bruta.resposta ? "status " + std::to_string(bruta.resposta->status) : bruta.motivo;
      return r;
    }
    if (bruta.resposta->corpo.empty()) {
      r.fim = FimRespostaAcesso::Vazia;
      return r;
    }
    corpo = bruta.resposta->corpo;
  }
  DecodificaHTML(corpo);
  corpo += "\r\n";
  r.fim = FimRespostaAcesso::Lida;
  r.corpo = corpo;
  const std::string semPegaCpf = Substitui(corpo, "PegaCPF", "0");
  for (const std::string& chave : ChavesAcesso())
    r.valores[chave] = PegaValor(chave == "CPF=" ? semPegaCpf : corpo, chave, "\r\n");
  return r;
}

std::string EscreveRespostaAcesso(const std::vector<std::pair<std::string, std::string>>& valores) {
  std::string t;
  for (const auto& [chave, valor] : valores) {
    if (!t.empty()) t += "\r\n";
    t += chave + valor;
  }
  return t;
}

void AplicaAcesso(const RespostaAcesso& r, Sessao& s) {
  const auto v = [&r](const char* chave) -> const std::string& { return r.Valor(chave); };
  s.SoMLP = v("OFFLD=") == "True" && s.Log_CPF.starts_with("999");
  if (!s.ModoBroker[0] && v("SoZQBroker=") == "True") s.ModoBroker[0] = true;
  s.CloudZQ = v("CloudZQ=") == "True";
  s.Crzqd = v("Crzqd=");
  if (v("Off=") == "1") {
    s.MsgServidor.clear();
  } else {
    s.MsgServidor = v("Rodape=") == "-" ? v("R=") : v("Rodape=");
  }
  s.Fone = v("Fone=");
  s.VersaoServidor = v("V=");
  s.Selic = v("Selic=");
  s.Log_HVerao = v("HVerao=");
  s.DolarServidor = v("Dolar=");
  s.Satad_Arq = v("Satad=") + "£";
  s.Cotad_Arq = v("Cotad=") + "£";
  s.SQL_Arq = v("SQL=") + "£";
  s.NomeUsuario = v("Nome=");
  s.AutoAc = v("Auto=");
  s.Log_TDat = v("TamanhoDat=");
  s.Log_Rota = v("Rotear=");
  if (s.Log_Rota == "True") {
    s.Log_RotaHTTP = v("RotearHTTP=");
    s.Log_IP = v("LogIP=");
  }
  s.Log_Codigo = v("Codigo=");
  s.Log_Quindaro = v("Quindaro=");
  s.Log_CPF = v("CPF=");
  s.Log_Endereco = v("Endereco=");
  s.Log_CEP = v("CEP=");
  s.Log_Cidade = v("Cidade=");
  s.Log_Telefone = v("Telefone=");
  s.Log_Email = v("Email=");
  s.MsgServidor = Substitui(s.MsgServidor, "[EMAIL]", s.Log_Email);
  s.Log_Data = v("Data=");
  s.Log_Google = v("ZQBrowser=");
  s.Log_UltAc = v("UltAc=");
  // The part after ": " may come scrambled; a plain date and time stays.
  const size_t dois = s.Log_UltAc.find(": ");
  std::string parte = dois != std::string::npos ? s.Log_UltAc.substr(dois + 2)
                                                 : (s.Log_UltAc.empty() ? std::string() : s.Log_UltAc.substr(1));
  parte = Substitui(Substitui(parte, " on", ""), " off", "");
  if (!parte.empty() && !Digito(parte[0])) s.Log_UltAc = Substitui(s.Log_UltAc, parte, Desembaralha(parte));
  s.Log_Acessos = v("Acessos=");
  s.Log_Inicio = v("Inicio=");
  s.TZQBook = v("TZQBook=");
  s.tDDE = v("TDDE=");
  s.tRZQ = v("TRZQ=");
  s.tZQOP = v("TZQOP=");
  s.tZQfeeder = v("ZQFEED=");
  s.TZQ = v("TZQ=");
  s.TEstPers = v("TEstPers=");
  s.TSolvane = v("TSolvane=");
  s.Log_Analises = v("Analises=");
  s.Log_AnalisesZUZ = v("AnalisesZUZ=");
  s.Log_AnaliseGraf = v("Tarvelo=");
  s.InternetRuim = "True";
}

}  // namespace qv
