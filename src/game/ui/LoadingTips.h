#pragma once

#include <array>

#include "game/Language.h"

namespace game {

/// The hints of the overlay between screens, one sentence each, in the words that the menus use.
inline constexpr std::array<Text, 29> LOADING_TIPS{{
    // Research
    {"적이 버겁다면 연구실에서 브론탁의 공격력, 방어력, 체력을 올려 보세요.",
     "When the going gets tough, raise your Brontak’s attack, defense and HP in Research.",
     "敵が手ごわい時は、研究室でブロンタクの\n攻撃力・防御力・体力を上げよう。"},
    {"연구실에서 고기를 강화하면 한 입에 회복하는 체력이 늘어납니다.",
     "Strengthen meat in Research and every bite restores more HP.",
     "研究室で肉を強化すると、\nひと口で回復する体力が増える。"},
    {"스킬은 연구실에서 강화할수록 더 강력해집니다.", "Skills hit harder with each level you give them in Research.",
     "スキルは研究室で強化するほど威力が上がる。"},

    // Equipment
    {"장비 슬롯이 가득 찼다면 + 버튼으로 늘릴 수 있습니다.",
     "When your equipment slots are full, the + button adds more.",
     "装備がいっぱいになったら、\n＋ボタンでスロットを増やせる。"},
    {"갑옷은 머리, 몸통, 다리에, 무기는 앞과 뒤에 하나씩 장착할 수 있습니다.",
     "Armor goes on the head, body and legs, and a weapon has a front and a back part.",
     "鎧は頭・胴・脚に、武器は前と後ろに\n1つずつ装備できる。"},
    {"머리 갑옷은 공격력을, 몸통은 방어력을, 다리는 체력을 주로 올려 줍니다.",
     "Head armor mainly adds attack, body armor defense, and leg armor HP.",
     "頭の鎧は攻撃力、胴は防御力、\n脚は体力を主に上げる。"},
    {"미사일은 폭발하면서 여러 적을 한꺼번에 밀어냅니다.",
     "A missile’s blast hurts several enemies at once and knocks them back.",
     "ミサイルは爆発して、\n複数の敵をまとめて押し返す。"},
    {"레이저는 적을 꿰뚫고, 일반 몬스터를 감전시켜 잠시 멈추게 합니다.",
     "Lasers pierce enemies and shock ordinary monsters to a standstill.",
     "レーザーは敵を貫き、普通のモンスターを\n感電させて少しの間動きを止める。"},
    {"기관총 스킬은 연속으로 명중해 콤보를 쌓기 좋습니다.",
     "The machine gun’s skill lands hit after hit, which is perfect for long combos.",
     "機関銃のスキルは連続ヒットするので、\nコンボを稼ぎやすい。"},
    {"같은 등급이라면 추가 능력치가 많은 장비가 더 좋습니다.",
     "Between two items of one grade, keep the one with more bonus stats.",
     "同じ等級なら、追加の能力値が多い\n装備がおすすめ。"},
    {"남는 장비는 같은 부위 장비의 강화 재료로 쓸 수 있습니다.",
     "Spare items are material for enhancing another item of the same part.",
     "余った装備は、同じ部位の装備の\n強化素材になる。"},

    // The shop
    {"상점에서 새 갑옷을 뽑아 브론탁에게 입혀 보세요.",
     "Draw new armor in the Shop, where the finer offers bring higher grades.",
     "ショップで新しい鎧を引いて、\nブロンタクに着せよう。"},
    {"상점에서 무기를 뽑아 기관총, 미사일, 레이저를 모두 써 보세요.",
     "Draw weapons in the Shop and try all three: machine gun, missile and laser.",
     "ショップで武器を引いて、\n機関銃・ミサイル・レーザーを試してみよう。"},
    {"골드가 모자라면 상점에서 보석이나 에너지로 살 수 있습니다.",
     "When gold runs short, the Shop sells it for crystals or energy.",
     "ゴールドが足りない時は、\nショップで宝石やエネルギーと交換できる。"},
    {"보석을 모아 두면 상점에서 최고급 장비를 뽑을 수 있습니다.", "Save your crystals for the Shop’s finest draws.",
     "宝石をためて、\nショップで最高級の装備を引こう。"},
    {"상점의 무료 탭에서 보석을 공짜로 얻을 기회를 찾아보세요.",
     "Look in the Shop’s Free tab for ways to earn crystals.",
     "ショップの無料タブで、\n宝石をもらえるチャンスを探そう。"},
    {"상점의 버프는 영구적이며, 전투속도증가를 사면 전투 중에 아이콘을 눌러 속도를 바꿀 수 있습니다.",
     "Shop buffs last forever, and once you own Battle Speed, its icon sets the pace of a fight.",
     "ショップのバフは永久に有効で、戦闘速度は\n戦闘中にアイコンをタッチして変えられる。"},

    // Battle
    {"보급상자는 가질 수 있는 수가 정해져 있으니 기지에서 자주 열어 주세요.",
     "You can only carry so many supply chests, so open them often at the base.",
     "補給箱は持てる数に限りがあるので、\n基地でこまめに開けよう。"},
    {"적이 떨어뜨린 보급상자는 사라지기 전에 터치해서 챙기세요.",
     "Touch a dropped supply chest to collect it before it is gone.",
     "敵が落とした補給箱は、\n消える前にタッチして拾おう。"},
    {"체력이 위험할 때는 고기를 먹여 회복하세요.", "When HP runs low, feed your Brontak some meat.",
     "体力が危ない時は、肉を食べさせて回復しよう。"},
    {"대시는 적과의 거리를 단숨에 좁히며 앞을 막는 적을 밀어냅니다.",
     "A dash closes the distance at once and rams everything in the way.",
     "ダッシュは一気に間合いを詰めて、\n前の敵を押し返す。"},
    {"보스가 가까워지면 스킬을 아껴 두세요.", "With a boss coming up, save your skills for it.",
     "ボスが近い時は、スキルを温存しておこう。"},
    {"보급선이 지나가면 터치해서 보상을 받으세요.", "Touch the supply ship as it flies by to claim its cargo.",
     "補給船が通りかかったら、\nタッチして報酬を受け取ろう。"},
    {"보급선의 버프는 한 번에 네 개까지 적용됩니다.", "Up to four of the supply ship’s buffs can work at once.",
     "補給船のバフは、同時に4つまで効果がある。"},
    {"덩치 큰 정예 몬스터는 보통 몬스터보다 훨씬 강합니다.",
     "The oversized elite monsters are much tougher than their little cousins.",
     "体の大きなエリートモンスターは、\n普通の敵よりずっと強い。"},

    // Progress
    {"타임머신을 타면 1 스테이지로 돌아가지만, 장비와 연구는 남고 보상도 받습니다.",
     "The time machine sends you back to stage 1 with rewards, your equipment and your research.",
     "タイムマシンでステージ1に戻ると報酬がもらえ、\n装備と研究はそのまま残る。"},
    {"내 정보에서 지금까지 세운 기록을 확인할 수 있습니다.", "Player Info keeps your best records.",
     "プレイヤー情報で、\nこれまでの記録を確認できる。"},
    {"매일 출석 체크를 하면 보석을 받을 수 있습니다.", "Check in every day for a gift of crystals.",
     "毎日の出席チェックで宝石がもらえる。"},
    {"앱이나 데이터를 삭제하면 진행 상황을 잃을 수 있습니다.",
     "Deleting the app or its data may cost you your progress.",
     "アプリやデータを削除すると、\n進行状況を失うことがある。"},
}};

}  // namespace game
