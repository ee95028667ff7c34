"""Hints of the tutorial room, the night town and the hotel at night.
Entry forms (see make_hints.py):
  P(gate, done, nudge, answer)  two hints: a first nudge, passed once it was
                                given, then a plainer pointer
  O(conds, text)                one hint
  PIN(id)                       the next hint must get this id
Conditions: cNNNN condition complete, gNNNN item picked up, uNNNN item used,
hNNNN hint given. Texts: (Japanese, English, Korean, Simplified, Traditional);
"#" shows as a comma."""
from hintforms import P, O, PIN

TUTORIAL = "c2001"
NIGHT = "u1032"
HOTEL_NIGHT = "c2084"

# The hint view does not wrap: a line holds 25 wide characters (an ASCII one counts a half).
WIDTH = 25
NO_LINE_START = "、。，．・：；！？」）』〉》…%#,.:;!?)"


def _units(text):
    return sum(0.5 if ord(ch) < 0x7F or 0xFF61 <= ord(ch) <= 0xFF9F else 1.0 for ch in text)


def _wrap(text):
    """Breaks at spaces in English and Korean, else (Japanese, Chinese) between characters."""
    lines, line = [], ""
    if all(ord(ch) < 0x2E80 or 0xAC00 <= ord(ch) <= 0xD7A3 for ch in text):
        for word in text.split(" "):
            candidate = word if not line else line + " " + word
            if line and _units(candidate) > WIDTH:
                lines.append(line)
                line = word
            else:
                line = candidate
    else:
        for ch in text:
            # One place kept free for a mark that may not start a line.
            if line and _units(line + ch) > WIDTH - 1 and ch not in NO_LINE_START:
                lines.append(line)
                line = ch
            else:
                line += ch
    lines.append(line)
    return "\n".join(lines)


def T(*texts):
    return tuple(_wrap(text) for text in texts)


ENTRIES = [
    # tutorial room
    PIN(3000),
    P(TUTORIAL, "c2197",
      T("箱にはロックがかかっている。箱を調べてロックをタップし、4つの印を変えてみよう。", "The box is locked. Look at the box up close# tap its lock and tap the four bars to change their marks.", "상자가 잠겨 있어요. 상자를 살펴보고 자물쇠를 누른 뒤 막대 4개를 눌러 표시를 바꿔 보세요.", "箱子上了锁。查看箱子并点击锁，再点四个格子改变图案。", "箱子上了鎖。查看箱子並點擊鎖，再點四個格子改變圖案。"),
      T("箱のふたと右の壁の絵に4つの印が並んでいる。左から星・月・太陽・雲に合わせよう。", "The box's lid and the picture on the right wall show the four marks in order: set the bars to star# moon# sun and cloud from the left.", "상자 뚜껑과 오른쪽 벽의 그림에 표시 4개가 순서대로 있어요. 왼쪽부터 별·달·해·구름으로 맞추세요.", "箱盖和右边墙上的画按顺序排着四个图案。从左起设为星星、月亮、太阳、云。", "箱蓋和右邊牆上的畫按順序排著四個圖案。從左起設為星星、月亮、太陽、雲。")),
    O([TUTORIAL, "g1165"],
      T("箱が開くと中にドライバーの部品がある。拾ったらアイテム欄で部品を開き、もう一つの部品を重ねよう。", "The box opens by itself: take the driver part inside. Then open one part from the item bar and put the other part on it.", "상자가 저절로 열리면 안에 드라이버 부품이 있어요. 주운 뒤 아이템 칸에서 부품 하나를 열고 다른 부품을 겹치세요.", "箱子会自己打开，拿起里面的螺丝刀零件。然后在道具栏打开一个零件，把另一个放上去。", "箱子會自己打開，拿起裡面的螺絲起子零件。然後在道具欄打開一個零件，把另一個放上去。")),
    O([TUTORIAL, "u1165"],
      T("完成したドライバーを選び、箱のそばのコーンのネジをタップしよう。", "Select the finished driver and tap the screw of the cone beside the box.", "완성한 드라이버를 골라 상자 옆 콘의 나사를 누르세요.", "选中组装好的螺丝刀，点击箱子旁锥筒上的螺丝。", "選取組裝好的螺絲起子，點擊箱子旁三角錐上的螺絲。")),
    O([TUTORIAL],
      T("コーンが外れた。部屋のドアを開けて外へ出よう。", "The cone is off. Open the room's door and go out.", "콘이 풀렸어요. 방의 문을 열고 밖으로 나가세요.", "锥筒拆下来了。打开房间的门出去吧。", "三角錐拆下來了。打開房間的門出去吧。")),

    # night town
    PIN(3005),
    O([NIGHT, "g1001"],
      T("正面のトゥクトゥクの中にエフェクターがある。トゥクトゥクをタップして拾おう。", "An effector lies in the tuk-tuk in front. Tap the tuk-tuk and pick it up.", "정면의 툭툭 안에 이펙터가 있어요. 툭툭을 눌러 주우세요.", "正面的嘟嘟车里有一个效果器，点击嘟嘟车捡起来。", "正面的嘟嘟車裡有一個效果器，點擊嘟嘟車撿起來。")),
    O([NIGHT, "g1018"],
      T("奥側のギタリストのアンプにサイコロとコルク抜きがある。アンプをタップしてコルク抜きを拾おう。", "Dice and a corkscrew lie on the guitarist's amplifier at the back. Tap the amplifier and pick up the corkscrew.", "뒤쪽 기타리스트의 앰프 위에 주사위와 코르크 따개가 있어요. 앰프를 눌러 코르크 따개를 주우세요.", "背面吉他手的音箱上有骰子和开瓶器。点击音箱捡起开瓶器。", "背面吉他手的音箱上有骰子和開瓶器。點擊音箱撿起開瓶器。")),
    P(NIGHT, "c2029",
      T("奥側のギタリストの場所にある白いギターケースは3本のバーでロックされている。", "The white guitar case in the guitarist's corner at the back is locked with three bars.", "뒤쪽 기타리스트 자리에 있는 하얀 기타 케이스는 막대 3개로 잠겨 있어요.", "背面吉他手那里的白色吉他盒用三格锁锁着。", "背面吉他手那裡的白色吉他盒用三格鎖鎖著。"),
      T("ケースの横のアンプの上にサイコロが3つある。バーを左からその目に合わせよう。", "Three dice lie on the amplifier beside the case. Set the bars to their faces from left to right.", "케이스 옆 앰프 위에 주사위가 3개 있어요. 막대를 왼쪽부터 그 눈에 맞추세요.", "吉他盒旁的音箱上有三颗骰子。从左起把各格调成骰子的点数。", "吉他盒旁的音箱上有三顆骰子。從左起把各格調成骰子的點數。")),
    O([NIGHT, "c2005"],
      T("開いたギターケースにエフェクターをつなぎ、すべてのケーブルの両端の色がそろい白いケーブルがなくなるまでエフェクターを回そう。", "Plug the effector into the open case# then turn the effectors until both ends of every cable have the same colour and no cable is white.", "열린 기타 케이스에 이펙터를 연결한 뒤 모든 케이블 양 끝의 색이 같아져 하얀 케이블이 없어질 때까지 이펙터를 돌리세요.", "把效果器插进打开的吉他盒，然后转动效果器，直到每根电线两端颜色相同、没有白色电线。", "把效果器插進打開的吉他盒，然後轉動效果器，直到每條電線兩端顏色相同、沒有白色電線。")),
    O([NIGHT, "g1002"],
      T("ギタリストが戻ってきた。椅子に筆があるので、椅子をタップして拾おう。", "The guitarist is back. A brush lies on his chair: tap the chair and pick it up.", "기타리스트가 돌아왔어요. 의자에 붓이 있으니 의자를 눌러 주우세요.", "吉他手回来了。他的椅子上有一支画笔，点击椅子捡起来。", "吉他手回來了。他的椅子上有一支畫筆，點擊椅子撿起來。")),
    O([NIGHT, "g1003"],
      T("右側のケチャップに筆をつけて赤くしよう。", "Dip the brush in the ketchup on the right side to make it red.", "오른쪽의 케첩에 붓을 찍어 빨갛게 만드세요.", "把画笔蘸上右边的番茄酱，让它变红。", "把畫筆沾上右邊的番茄醬，讓它變紅。")),
    O([NIGHT, "c2096"],
      T("左側の牛がマンホールをふさいでいる。赤い旗を見れば逃げる。奥側の女性の白い旗を赤い筆で塗りつぶそう。", "A cow blocks the manhole on the left side and runs off when it sees a red flag. Tap the woman with the flag by the fence at the back and paint her whole blank flag with the red brush.", "왼쪽의 소가 맨홀을 막고 있어요. 빨간 깃발을 보면 떠나요. 뒤쪽 여성의 하얀 깃발을 빨간 붓으로 다 칠하세요.", "左边的牛挡在井盖上，看到红旗就会离开。点击背面的女士，用红色画笔把她的白旗涂满。", "左邊的牛擋在人孔蓋上，看到紅旗就會離開。點擊背面的女士，用紅色畫筆把她的白旗塗滿。")),
    P(NIGHT, "c2027",
      T("牛がいなくなると左側にバスが見える。バスの上に6本のバーのロックがついた木のバッグがある。", "Once the cow has gone a bus stands on the left side. On it lies a wooden bag with a six-bar lock.", "소가 떠나면 왼쪽에 버스가 보여요. 버스 위에 막대 6개짜리 자물쇠가 달린 나무 가방이 있어요.", "牛离开后，左边能看到一辆公交车。车上有一个带六格锁的木包。", "牛離開後，左邊能看到一輛公車。車上有一個帶六格鎖的木包。"),
      T("バスの6つの窓に見える頭の数を前から数え、バッグのバーをその数の点に合わせよう。誰もいない窓は点なし。", "Count the heads in each of the bus's six windows from front to back and give each bar of the bag as many dots. An empty window means a blank bar.", "버스 창문 6개에 보이는 머리 수를 앞쪽부터 세어 가방의 막대를 그 수만큼의 점으로 맞추세요. 빈 창문은 점 없음이에요.", "从车头数公交车六扇窗里的人头数，把木包的每格调成同样数量的点。空窗对应没有点。", "從車頭數公車六扇窗裡的人頭數，把木包的每格調成同樣數量的點。空窗對應沒有點。")),
    O([NIGHT, "g1005"],
      T("牛がいたマンホールをタップして開け、木のバッグのニンジンをウサギにあげよう。カギをくれる。", "Tap the manhole where the cow stood to open it# then give the rabbit the carrot from the wooden bag. It gives you a key.", "소가 있던 맨홀을 눌러 열고 나무 가방의 당근을 토끼에게 주세요. 열쇠를 줄 거예요.", "点击牛原来站着的井盖打开它，把木包里的胡萝卜给兔子，它会给你一把钥匙。", "點擊牛原本站著的人孔蓋打開它，把木包裡的胡蘿蔔給兔子，牠會給你一把鑰匙。")),
    O([NIGHT, "c2094"],
      T("ウサギのカギは左側の電話ボックスに合う。ドアのカギ穴にカギを使おう。", "The rabbit's key fits the telephone box on the left side. Use it on the lock of its door.", "토끼의 열쇠는 왼쪽 전화 부스에 맞아요. 문의 자물쇠에 열쇠를 사용하세요.", "兔子的钥匙能打开左边的电话亭，把钥匙用在门锁上。", "兔子的鑰匙能打開左邊的電話亭，把鑰匙用在門鎖上。")),
    O([NIGHT, "g1006"],
      T("開いた電話ボックスをタップして床を見下ろし、網を拾おう。", "Tap the open telephone box to look down and pick up the net on its floor.", "열린 전화 부스를 눌러 바닥을 내려다보고 그물을 주우세요.", "点击打开的电话亭往下看，捡起地上的网。", "點擊打開的電話亭往下看，撿起地上的網。")),
    O([NIGHT, "g1011"],
      T("右側のゴミ置き場にマジックハンドがある。ゴミ置き場をタップして拾おう。", "A magic hand lies in the rubbish corner on the right side. Tap the corner and pick it up.", "오른쪽 쓰레기장에 집게손이 있어요. 쓰레기장을 눌러 주우세요.", "右边的垃圾角有一个伸缩夹，点击垃圾角捡起来。", "右邊的垃圾角有一個伸縮夾，點擊垃圾角撿起來。")),
    O([NIGHT, "c2021"],
      T("ゴミ置き場のゴミ箱には3本のバーのロックがある。横のゴミ袋に描かれた3つの形に左から合わせよう。中に刃がある。", "The bin in the rubbish corner has a three-bar lock. Set the bars to the three shapes printed on the garbage bag beside it from left to right. A blade lies inside.", "쓰레기장의 쓰레기통에는 막대 3개짜리 자물쇠가 있어요. 옆 쓰레기봉투에 그려진 모양 3개에 왼쪽부터 맞추세요. 안에 칼날이 있어요.", "垃圾角的垃圾桶有三格锁。从左起把各格调成旁边垃圾袋上印的三个形状。里面有刀片。", "垃圾角的垃圾桶有三格鎖。從左起把各格調成旁邊垃圾袋上印的三個形狀。裡面有刀片。")),
    O([NIGHT, "c2132"],
      T("ゴミ袋のまわりでカラスがパタパタしている。電話ボックスの網をゴミ袋にかぶせよう。", "Crows flutter about the garbage bag in the rubbish corner. Throw the net from the telephone box over the bag.", "쓰레기봉투 주위에서 까마귀가 팔랑거려요. 전화 부스의 그물을 쓰레기봉투에 씌우세요.", "乌鸦在垃圾袋周围扑腾。把电话亭里的网罩在垃圾袋上。", "烏鴉在垃圾袋周圍撲騰。把電話亭裡的網罩在垃圾袋上。")),
    O([NIGHT, "g1009"],
      T("段ボールの男が逃げた奥側のテーブルにカッターの柄がある。拾ったらアイテム欄で柄を開き、ゴミ箱の刃を重ねよう。", "The cardboard man has run off and left a cutter handle on the table at the back. Take it# open it from the item bar and put the blade from the bin on it.", "골판지 남자가 달아난 뒤쪽 테이블에 커터 손잡이가 있어요. 주운 뒤 아이템 칸에서 손잡이를 열고 쓰레기통의 칼날을 겹치세요.", "纸箱人逃走后，背面的桌子上留下了美工刀刀柄。捡起后在道具栏打开它，把垃圾桶里的刀片放上去。", "紙箱人逃走後，背面的桌子上留下了美工刀刀柄。撿起後在道具欄打開它，把垃圾桶裡的刀片放上去。")),
    O([NIGHT, "g1010"],
      T("ゴミ置き場の段ボール箱をカッターでテープに沿って切り開き、中の針を拾おう。", "Cut the cardboard box in the rubbish corner open along its tape with the cutter and take the needle inside.", "쓰레기장의 골판지 상자를 커터로 테이프를 따라 잘라 열고 안의 바늘을 주우세요.", "用美工刀沿着胶带切开垃圾角的纸箱，拿出里面的针。", "用美工刀沿著膠帶切開垃圾角的紙箱，拿出裡面的針。")),
    O([NIGHT, "g1016"],
      T("右側から広場の先の通りへ行こう。ゾウの像の鼻にヒールの部品がある。", "Go to the street beyond the square on the right side. The elephant statue there holds a heel part in its trunk.", "오른쪽에서 광장 너머 길로 가세요. 그곳 코끼리 상의 코에 구두 굽 부품이 있어요.", "从右边去广场那头的街道。那里大象雕像的鼻子上有一个鞋跟零件。", "從右邊去廣場那頭的街道。那裡大象雕像的鼻子上有一個鞋跟零件。")),
    O([NIGHT, "c2097"],
      T("通りには風船を持った女の子がいる。段ボール箱の針で6つの風船を一度にすべて割ろう。", "A girl with balloons stands on the street. Pop all six balloons in one visit with the needle from the cardboard box.", "길에 풍선을 든 여자아이가 있어요. 골판지 상자의 바늘로 풍선 6개를 한 번에 모두 터뜨리세요.", "街上有个拿着气球的女孩。用纸箱里的针一口气戳破全部六个气球。", "街上有個拿著氣球的女孩。用紙箱裡的針一口氣戳破全部六個氣球。")),
    P(NIGHT, "c2014",
      T("風船がなくなった今、正面のトゥクトゥクは3つのボタンで動かせる。", "With the balloons gone the tuk-tuk in front can be started with its three buttons.", "풍선이 없어졌으니 정면의 툭툭을 버튼 3개로 움직일 수 있어요.", "气球没了，正面的嘟嘟车可以用三个按钮开动了。", "氣球沒了，正面的嘟嘟車可以用三個按鈕開動了。"),
      T("マジシャンがトゥクトゥクの後ろに5枚のカードを広げている。その数字を左から順にボタンで押そう。", "The magician fans out five cards behind the parked tuk-tuk. Press the buttons in the order of their numbers from left to right.", "마술사가 툭툭 뒤에 카드 5장을 펼쳐 놓았어요. 그 숫자를 왼쪽부터 순서대로 버튼으로 누르세요.", "魔术师在停着的嘟嘟车后面摊开了五张牌。按牌上的数字从左到右依次按按钮。", "魔術師在停著的嘟嘟車後面攤開了五張牌。按牌上的數字從左到右依次按按鈕。")),
    O([NIGHT, "c2098"],
      T("トゥクトゥクのいた正面にゾウの像があり、鼻に風船がある。鼻をタップして針で割ろう。", "Where the tuk-tuk stood in front an elephant statue holds a balloon on its trunk. Tap the trunk and pop it with the needle.", "툭툭이 있던 정면에 코끼리 상이 있고 코에 풍선이 있어요. 코를 눌러 바늘로 터뜨리세요.", "嘟嘟车原来停着的正面有一座大象雕像，鼻子上有气球。点击鼻子用针戳破。", "嘟嘟車原本停著的正面有一座大象雕像，鼻子上有氣球。點擊鼻子用針戳破。")),
    O([NIGHT, "g1012"],
      T("奥側のフェンスの下に割れたお皿が落ちている。フェンスの下をタップしてマジックハンドで取ろう。", "A broken dish lies at the foot of the fence at the back. Tap the foot of the fence and fetch it with the magic hand.", "뒤쪽 울타리 아래에 깨진 접시가 떨어져 있어요. 울타리 아래를 눌러 집게손으로 집으세요.", "背面围栏下面掉着一个破盘子。点击围栏下方，用伸缩夹夹起来。", "背面圍欄下面掉著一個破盤子。點擊圍欄下方，用伸縮夾夾起來。")),
    PIN(3029),
    O([NIGHT, "c2089"],
      T("割れたお皿は正面のレストランの左のテーブルで直せる。ウェイターが真ん中にいないときに左のテーブルをタップし、空いたマスがなくなるまで六角形のピースをはめよう。", "The broken dish mends the plate on the left table of the restaurant in front. With the waiter away from the centre table tap the left table and fit the hexagon pieces until no cell is free.", "깨진 접시로 정면 레스토랑 왼쪽 테이블의 접시를 고칠 수 있어요. 웨이터가 가운데에 없을 때 왼쪽 테이블을 누르고 빈칸이 없어질 때까지 육각형 조각을 끼우세요.", "破盘子能补好正面餐厅左边桌上的盘子。服务员不在中间时点击左边的桌子，把六角形碎片拼进去，直到没有空格。", "破盤子能補好正面餐廳左邊桌上的盤子。服務生不在中間時點擊左邊的桌子，把六角形碎片拼進去，直到沒有空格。")),
    O([NIGHT, "g1013"],
      T("お皿を直した左のテーブルのチキンをもらおう。", "Take the chicken from the left table where the plate was mended.", "접시를 고친 왼쪽 테이블의 치킨을 가져가세요.", "拿走修好盘子的左边桌子上的鸡肉。", "拿走修好盤子的左邊桌子上的雞肉。")),
    O([NIGHT, "g1014"],
      T("レストランの真ん中のテーブルに棒がある。テーブルをタップして取ろう。", "A stick lies on the centre table of the restaurant. Tap the table and take it.", "레스토랑 가운데 테이블에 막대가 있어요. 테이블을 눌러 가져가세요.", "餐厅中间的桌子上有一根棍子，点击桌子拿起来。", "餐廳中間的桌子上有一根棍子，點擊桌子拿起來。")),
    O([NIGHT, "g1015"],
      T("正面のマジシャンの帽子にチキンと棒を入れよう。フライドチキンに変わる。", "Put the chicken and the stick in the hat of the magician in front: they turn into fried chicken.", "정면 마술사의 모자에 치킨과 막대를 넣으세요. 프라이드치킨으로 바뀌어요.", "把鸡肉和棍子放进正面魔术师的帽子里，会变成炸鸡。", "把雞肉和棍子放進正面魔術師的帽子裡，會變成炸雞。")),
    O([NIGHT, "u1015"],
      T("右側のホテルの階段にパグを連れた男性がいる。フライドチキンをあげるとパグがついて行く。", "A man with a pug sits on the hotel's steps on the right side. Give him the fried chicken: the pug follows it away.", "오른쪽 호텔 계단에 퍼그를 데린 남성이 있어요. 프라이드치킨을 주면 퍼그가 따라가요.", "右边酒店的台阶上有个带着巴哥犬的男士。把炸鸡给他，巴哥犬就会跟着走开。", "右邊飯店的台階上有個帶著巴哥犬的男士。把炸雞給他，巴哥犬就會跟著走開。")),
    O([NIGHT, "g1017"],
      T("右側から広場の先の通りへ行き、ホテルのロビーに入ろう。ロープのそばに接着剤がある。", "Go to the street beyond the square on the right side and into the hotel lobby. A bond lies beside the rope.", "오른쪽에서 광장 너머 길로 가서 호텔 로비에 들어가세요. 밧줄 옆에 접착제가 있어요.", "从右边去广场那头的街道，走进酒店大厅。绳子旁边有胶水。", "從右邊去廣場那頭的街道，走進飯店大廳。繩子旁邊有膠水。")),
    O([NIGHT, "g1021"],
      T("ロビーのスーツケースの女性をタップしてスーツケースを開け、中のライフルを取ろう。", "Tap the lady with the suitcase in the lobby# open her suitcase and take the rifle inside.", "로비의 여행 가방을 든 여성을 누르고 가방을 열어 안의 라이플을 가져가세요.", "点击大厅里提着行李箱的女士，打开行李箱拿出里面的步枪。", "點擊大廳裡提著行李箱的女士，打開行李箱拿出裡面的步槍。")),
    PIN(3036),
    O([NIGHT, "g1019"],
      T("ウェイターは奥のテーブルにいない。レストランの奥のテーブルを開いてベルを鳴らし、呼び寄せよう。", "The waiter is not at the far table. Open the far table in the restaurant and ring its bell to call him there.", "웨이터가 안쪽 테이블에 없어요. 레스토랑의 안쪽 테이블을 열고 벨을 울려 부르세요.", "服务员不在远处的桌子。打开餐厅远处的桌子，按响那里的铃把他叫过去。", "服務生不在遠處的桌子。打開餐廳遠處的桌子，按響那裡的鈴把他叫過去。")),
    O([NIGHT, "c2007"],
      T("ウェイターはカウンターにいない。奥のテーブルからカウンターを開き、ウェイターの立つ場所をタップしてベルを鳴らそう。", "The waiter is not at the bar counter. Open the counter from the far table and tap the place where he stands to ring the counter bell.", "웨이터가 바 카운터에 없어요. 안쪽 테이블에서 카운터를 열고 웨이터가 서는 자리를 눌러 카운터 벨을 울리세요.", "服务员不在吧台。从远处的桌子打开吧台，点击服务员站的位置按响吧台的铃。", "服務生不在吧台。從遠處的桌子打開吧台，點擊服務生站的位置按響吧台的鈴。")),
    O([NIGHT, "g1019"],
      T("レストランの奥のテーブルのウェイターをタップしてコルク抜きを使おう。ボトルを開けてコルクをくれる。", "Tap the waiter at the far table of the restaurant and use the corkscrew on him: he opens his bottle and hands you the cork.", "레스토랑 안쪽 테이블의 웨이터를 눌러 코르크 따개를 사용하세요. 병을 따서 코르크를 줄 거예요.", "点击餐厅远处桌子的服务员并使用开瓶器，他会打开瓶子把软木塞给你。", "點擊餐廳遠處桌子的服務生並使用開瓶器，他會打開瓶子把軟木塞給你。")),
    O([NIGHT, "g1020"],
      T("ウェイターは真ん中のテーブルにいない。レストランの真ん中のテーブルをタップしてベルを鳴らし、呼び戻そう。", "The waiter is away from the centre table. Tap the centre table in the restaurant and ring its bell to call him back.", "웨이터가 가운데 테이블에 없어요. 레스토랑의 가운데 테이블을 눌러 벨을 울려 다시 부르세요.", "服务员不在中间的桌子。点击餐厅中间的桌子，按响铃把他叫回来。", "服務生不在中間的桌子。點擊餐廳中間的桌子，按響鈴把他叫回來。")),
    O([NIGHT, "g1020"],
      T("真ん中のテーブルに戻ったウェイターがスコープを持っている。ウェイターをタップして受け取ろう。", "Back at the centre table the waiter holds a rifle scope. Tap him and take it from his hand.", "가운데 테이블로 돌아온 웨이터가 스코프를 들고 있어요. 웨이터를 눌러 받으세요.", "回到中间桌子的服务员拿着瞄准镜，点击他把瞄准镜拿过来。", "回到中間桌子的服務生拿著瞄準鏡，點擊他把瞄準鏡拿過來。")),
    P(NIGHT, "u1016",
      T("ホテルのロビーのスーツケースの女性はヒールが壊れている。", "The lady with the suitcase in the hotel lobby has a broken heel.", "호텔 로비의 여행 가방을 든 여성은 구두 굽이 부러졌어요.", "酒店大厅提着行李箱的女士鞋跟坏了。", "飯店大廳提著行李箱的女士鞋跟壞了。"),
      T("ヒールをタップして、まずロープのそばの接着剤をつけ、次にゾウの像の鼻にあったヒールの部品をはめよう。", "Tap her heel and put on the bond from beside the rope first# then fit the heel part from the elephant statue's trunk on the street.", "굽을 눌러 먼저 밧줄 옆의 접착제를 바르고 그다음 길가 코끼리 상의 코에 있던 굽 부품을 끼우세요.", "点击鞋跟，先涂上绳子旁边的胶水，再装上街上大象雕像鼻子上的鞋跟零件。", "點擊鞋跟，先塗上繩子旁邊的膠水，再裝上街上大象雕像鼻子上的鞋跟零件。")),
    O([NIGHT, "g1022"],
      T("アイテム欄でライフルを開き、スコープを重ねよう。", "Open the rifle from the item bar and put the scope on it.", "아이템 칸에서 라이플을 열고 스코프를 겹치세요.", "在道具栏打开步枪，把瞄准镜放上去。", "在道具欄打開步槍，把瞄準鏡放上去。")),
    O([NIGHT, "u1019"],
      T("アイテム画面でライフルをタップして開き、奥のテーブルでもらったコルクを込めよう。", "Load the rifle: tap it in its item view to open it and put the cork from the far table in.", "아이템 화면에서 라이플을 눌러 열고 안쪽 테이블에서 받은 코르크를 넣으세요.", "在道具画面点击步枪打开它，把从远处桌子拿到的软木塞装进去。", "在道具畫面點擊步槍打開它，把從遠處桌子拿到的軟木塞裝進去。")),
    P(NIGHT, "c2095",
      T("旗の女性がいなくなった奥側のフェンスの真ん中に的が見える。", "Now that the woman with the flag has left# the fence at the back shows a target in its middle.", "깃발을 든 여성이 떠난 뒤쪽 울타리 가운데에 과녁이 보여요.", "拿旗的女士离开后，背面围栏的中间能看到一个靶子。", "拿旗的女士離開後，背面圍欄的中間能看到一個靶子。"),
      T("コルクを込めたライフルをフェンスの真ん中で使い、的を照準に入れて撃とう。", "Use the loaded rifle on the middle of the fence# drag the view until the target sits in the sight and fire.", "코르크를 넣은 라이플을 울타리 가운데에서 쓰고 과녁을 조준경에 넣어 쏘세요.", "在围栏中间使用装好软木塞的步枪，把靶子拖进准星后开枪。", "在圍欄中間使用裝好軟木塞的步槍，把靶子拖進準星後開槍。")),
    P(NIGHT, "c2090",
      T("ボトルが開き、ヒールを直した女性が左の席に座れば、奥のテーブルの客が乾杯する。", "The guests at the far table drink a toast once the bottle is open and the lady with the mended heel has sat down at its left.", "병이 열리고 굽을 고친 여성이 왼쪽 자리에 앉으면 안쪽 테이블 손님들이 건배해요.", "瓶子打开、修好鞋跟的女士坐到左边的座位后，远处桌子的客人就会干杯。", "瓶子打開、修好鞋跟的女士坐到左邊的座位後，遠處桌子的客人就會乾杯。"),
      T("正面のレストランの奥のテーブルを開いて、乾杯を見よう。", "Open the far table of the restaurant in front and watch the toast.", "정면 레스토랑의 안쪽 테이블을 열고 건배를 보세요.", "打开正面餐厅远处的桌子，看他们干杯。", "打開正面餐廳遠處的桌子，看他們乾杯。")),
    PIN(3049),
    O([NIGHT, "c2007"],
      T("乾杯のあと奥のテーブルからバーカウンターへ行ける。カウンターのウェイターをタップし、奥のテーブルのボトルのラベルにあるグラスと同じ量に4つのグラスを合わせよう。", "After the toast the bar counter lies behind the far table. Tap the waiter there and fill the four glasses like the glasses on the label of the far table's bottle.", "건배 뒤에 안쪽 테이블에서 바 카운터로 갈 수 있어요. 카운터의 웨이터를 눌러 안쪽 테이블 병 라벨의 잔과 같은 양으로 잔 4개를 맞추세요.", "干杯之后可以从远处的桌子去吧台。点击吧台的服务员，把四个杯子调成远处桌上酒瓶标签里杯子的分量。", "乾杯之後可以從遠處的桌子去吧台。點擊吧台的服務生，把四個杯子調成遠處桌上酒瓶標籤裡杯子的份量。")),
    P(NIGHT, "c2040",
      T("バーカウンターには皿を重ねるボタンが3つある。", "The bar counter has three buttons that stack plates.", "바 카운터에는 접시를 쌓는 버튼이 3개 있어요.", "吧台上有三个叠盘子的按钮。", "吧台上有三個疊盤子的按鈕。"),
      T("奥のテーブルの3つの席の皿を、カウンターの側から見た順に左から同じ枚数ずつ重ねよう。", "Stack the plates at the counter like the plates on the far table's three places as seen from the counter# from left to right.", "안쪽 테이블 세 자리의 접시를 카운터 쪽에서 본 순서대로 왼쪽부터 같은 수만큼 쌓으세요.", "按从吧台一侧看到的远处桌子三个座位上的盘子数，从左起叠上同样数量的盘子。", "按從吧台一側看到的遠處桌子三個座位上的盤子數，從左起疊上同樣數量的盤子。")),
    P(NIGHT, "c2018",
      T("真ん中のテーブルの男性が移ったので、レストランの右のテーブルを開ける。3本のバーのロックがある。", "The man at the centre table has moved# so the right table of the restaurant can be opened. It has a three-bar lock.", "가운데 테이블의 남성이 자리를 옮겨 레스토랑의 오른쪽 테이블을 열 수 있어요. 막대 3개짜리 자물쇠가 있어요.", "中间桌子的男士换了位置，现在能打开餐厅右边的桌子，上面有三格锁。", "中間桌子的男士換了位置，現在能打開餐廳右邊的桌子，上面有三格鎖。"),
      T("左のテーブルに並んだ食器を左から順にバーに合わせよう。反対側から見た順でも開く。", "Set the bars to the cutlery laid on the left table from left to right. The order seen from the other side opens it too.", "왼쪽 테이블에 놓인 식기를 왼쪽부터 순서대로 막대에 맞추세요. 반대쪽에서 본 순서로도 열려요.", "按左边桌子上餐具从左到右的顺序设置各格。从另一侧看的顺序也能打开。", "按左邊桌子上餐具從左到右的順序設置各格。從另一側看的順序也能打開。")),
    O([NIGHT, "g1026"],
      T("女性がカウンターから移った。奥のテーブルからカウンターへ行き、椅子をタップして回し、下のインクを取ろう。", "The lady has left the bar counter. Go to the counter from the far table# tap her chair to turn it and take the ink beneath.", "여성이 카운터를 떠났어요. 안쪽 테이블에서 카운터로 가서 의자를 눌러 돌리고 밑의 잉크를 가져가세요.", "女士离开了吧台。从远处的桌子去吧台，点击椅子把它转过来，拿走下面的墨水。", "女士離開了吧台。從遠處的桌子去吧台，點擊椅子把它轉過來，拿走下面的墨水。")),
    P(NIGHT, "c2017",
      T("正面の地図のそばの黄色いスーツケースには4本のバーのロックがある。ジュースが出たので開けられる。", "The yellow suitcase by the map in front has a four-bar lock. Now that the juice has been served it can be opened.", "정면 지도 옆의 노란 여행 가방에는 막대 4개짜리 자물쇠가 있어요. 주스가 나왔으니 열 수 있어요.", "正面地图旁的黄色行李箱有四格锁。果汁已经倒出来了，现在能打开。", "正面地圖旁的黃色行李箱有四格鎖。果汁已經倒出來了，現在能打開。"),
      T("正面のゾウの像の布には4つのマスがある。左から同じ色にバーを合わせよう。何もないマスは空白のまま。中にナイフがある。", "The elephant statue's blanket in front has four squares. Set the bars to their colours from left to right and leave a bar blank for the bare square. A knife lies inside.", "정면 코끼리 상의 담요에는 칸이 4개 있어요. 왼쪽부터 같은 색으로 막대를 맞추고 빈 칸은 비워 두세요. 안에 칼이 있어요.", "正面大象雕像的毯子上有四个方格。从左起把各格调成同样的颜色，空白的方格对应空白。里面有一把刀。", "正面大象雕像的毯子上有四個方格。從左起把各格調成同樣的顏色，空白的方格對應空白。裡面有一把刀。")),
    O([NIGHT, "u1027"],
      T("ホテルのロビーのロープを黄色いスーツケースのナイフで切ろう。", "Cut the rope across the hotel lobby with the knife from the yellow suitcase.", "호텔 로비의 밧줄을 노란 여행 가방의 칼로 자르세요.", "用黄色行李箱里的刀割断酒店大厅的绳子。", "用黃色行李箱裡的刀割斷飯店大廳的繩子。")),
    P(NIGHT, "c2023",
      T("ロビーのギター弾きのケースには4けたのロックがある。", "The guitar player in the lobby has a case with a four-digit lock.", "로비 기타 연주자의 케이스에는 네 자리 자물쇠가 있어요.", "大厅吉他手的琴盒有四位数锁。", "大廳吉他手的琴盒有四位數鎖。"),
      T("奥のテーブルでウェイターが開けたボトルのラベルの年号が答え。中には掃除機の先が入っている。", "The year on the label of the bottle the waiter opened at the far table is the code. A cleaner nozzle lies inside.", "안쪽 테이블에서 웨이터가 딴 병 라벨의 연도가 답이에요. 안에는 청소기 노즐이 들어 있어요.", "远处桌子上服务员打开的那瓶酒标签上的年份就是密码，里面有吸尘器吸头。", "遠處桌子上服務生打開的那瓶酒標籤上的年份就是密碼，裡面有吸塵器吸頭。")),
    O([NIGHT, "g1024"],
      T("ロビーの掃除機に掃除機の先をつけよう。ゴミを吸い取って白い紙を残していく。", "Fit the nozzle on the cleaner in the lobby: he sucks up the litter and leaves a blank sheet.", "로비의 청소기에 노즐을 끼우세요. 쓰레기를 빨아들이고 빈 종이를 남겨요.", "把吸头装到大厅的吸尘器上，它会吸走垃圾，留下一张白纸。", "把吸頭裝到大廳的吸塵器上，它會吸走垃圾，留下一張白紙。")),
    O([NIGHT, "g1029"],
      T("ロープの先の受付で客が待っている。客のピンクのスーツケースを開けてペン先を取ろう。楽譜の紙も入っている。", "Past the cut rope a guest waits at the reception. Open the guest's pink suitcase and take the pen nib. A sheet with a score lies in it too.", "자른 밧줄 너머 접수처에서 손님이 기다려요. 손님의 분홍 여행 가방을 열고 펜촉을 가져가세요. 악보 종이도 들어 있어요.", "割断的绳子那头，有位客人在前台等着。打开客人的粉色行李箱拿走笔尖，里面还有一张乐谱。", "割斷的繩子那頭，有位客人在櫃檯等著。打開客人的粉紅色行李箱拿走筆尖，裡面還有一張樂譜。")),
    O([NIGHT, "c2092"],
      T("白い紙を持ったら、受付のベルを鳴らそう。受付係が来る。", "With the blank sheet in hand ring the bell on the reception counter: the receptionist comes.", "빈 종이를 가진 뒤 접수처의 벨을 울리세요. 접수 직원이 와요.", "拿到白纸后，按响前台的铃，前台服务员就会过来。", "拿到白紙後，按響櫃檯的鈴，櫃檯服務員就會過來。")),
    P(NIGHT, "c2025",
      T("掃除機がいなくなったロビーのピアノの鍵盤にはロックがある。受付のピンクのスーツケースの楽譜が弾く音を教えてくれる。", "With the cleaner gone the piano in the lobby can be reached. Its keys are locked: the score in the pink suitcase at the reception tells what to play.", "청소기가 사라져 로비의 피아노에 갈 수 있어요. 건반은 잠겨 있고 접수처 분홍 여행 가방의 악보가 칠 음을 알려 줘요.", "吸尘器走了，可以去大厅的钢琴了。琴键上了锁，前台粉色行李箱里的乐谱告诉你弹什么。", "吸塵器走了，可以去大廳的鋼琴了。琴鍵上了鎖，櫃檯粉紅色行李箱裡的樂譜告訴你彈什麼。"),
      T("ピアノの鍵盤をタップし、楽譜の7つの音を順に弾こう。鍵盤は左からF G A B F♯ G♯ A♯。中に羽ペンの軸がある。", "Tap the piano's keys and play the seven notes of the score in order. The keys from the left are F G A B F♯ G♯ A♯. A quill handle lies inside.", "피아노 건반을 눌러 악보의 음 7개를 순서대로 치세요. 건반은 왼쪽부터 F G A B F♯ G♯ A♯예요. 안에 깃펜 손잡이가 있어요.", "点击钢琴的琴键，按顺序弹出乐谱上的七个音。琴键从左起是F G A B F♯ G♯ A♯。里面有羽毛笔笔杆。", "點擊鋼琴的琴鍵，按順序彈出樂譜上的七個音。琴鍵從左起是F G A B F♯ G♯ A♯。裡面有羽毛筆筆桿。")),
    O([NIGHT, "g1031"],
      T("軸とペン先が合わさって羽ペンになった。アイテム欄で羽ペンを開き、接着剤でひびを直そう。", "The handle and the nib have joined into a quill. Open the quill from the item bar and mend its crack with the bond.", "손잡이와 펜촉이 합쳐져 깃펜이 됐어요. 아이템 칸에서 깃펜을 열고 접착제로 금을 고치세요.", "笔杆和笔尖合成了羽毛笔。在道具栏打开羽毛笔，用胶水修好裂缝。", "筆桿和筆尖合成了羽毛筆。在道具欄打開羽毛筆，用膠水修好裂縫。")),
    O([NIGHT, "g1032"],
      T("直した羽ペンにバーカウンターの椅子の下のインクを入れよう。", "Fill the mended quill with the ink from under the bar counter's chair.", "고친 깃펜에 바 카운터 의자 밑의 잉크를 넣으세요.", "给修好的羽毛笔灌上吧台椅子下的墨水。", "給修好的羽毛筆灌上吧台椅子下的墨水。")),
    O([NIGHT, "g1033"],
      T("アイテム欄で白い紙を開き、インクを入れた羽ペンで書こう。ピアノ弾きに足りない楽譜になる。", "Open the blank sheet from the item bar and write on it with the inked quill: it becomes the score the pianist was missing.", "아이템 칸에서 빈 종이를 열고 잉크를 넣은 깃펜으로 쓰세요. 피아니스트에게 없던 악보가 돼요.", "在道具栏打开白纸，用灌好墨水的羽毛笔写字，它会变成钢琴手缺的乐谱。", "在道具欄打開白紙，用灌好墨水的羽毛筆寫字，它會變成鋼琴手缺的樂譜。")),
    O([NIGHT, "u1033"],
      T("書いた楽譜をロビーのピアノに置こう。受付の客が座って弾き始める。", "Lay the written score on the piano in the lobby: the guest from the reception sits down to play.", "쓴 악보를 로비의 피아노에 올리세요. 접수처의 손님이 앉아 연주해요.", "把写好的乐谱放到大厅的钢琴上，前台的客人就会坐下弹琴。", "把寫好的樂譜放到大廳的鋼琴上，櫃檯的客人就會坐下彈琴。")),
    PIN(3069),
    O([NIGHT],
      T("受付の宿帳が開いている。受付をタップし、インクを入れた羽ペンでサインしよう。", "The register lies open at the reception. Tap the reception counter and sign it with the inked quill.", "접수처의 숙박부가 펼쳐져 있어요. 접수처를 눌러 잉크를 넣은 깃펜으로 서명하세요.", "前台的登记簿打开着。点击前台，用灌好墨水的羽毛笔签名。", "櫃檯的登記簿打開著。點擊櫃檯，用灌好墨水的羽毛筆簽名。")),

    # hotel at night: in the order a player meets the steps. Remote, both batteries, the
    # remote's keys and the television's game, then the water for the fire, the net, the
    # phone and its key, and the drawer clock.
    PIN(3070),
    P(HOTEL_NIGHT, "g1034",
      ("暖炉のそばのパグが何か持っている。", "The pug by the fireplace has something.", "벽난로 옆 퍼그가 무언가를 가지고 있어요.", "壁炉旁的巴哥犬拿着什么东西。", "壁爐旁的巴哥犬拿著什麼東西。"),
      ("パグに近づいて\nリモコンを下へ引っぱって取ろう。", "Go up to the pug and drag the\nremote control down to take it.", "퍼그에게 다가가 리모컨을\n아래로 끌어당겨 가져오세요.", "走近巴哥犬，把遥控器往下拖出来拿走。", "走近巴哥犬，把遙控器往下拖出來拿走。")),
    P(HOTEL_NIGHT, "g1036",
      ("リモコンには電池が必要になる。\n洗面台のまわりを見てみよう。", "The remote will need batteries.\nLook around the washbasin.", "리모컨에는 건전지가 필요해요.\n세면대 주변을 살펴보세요.", "遥控器需要电池。看看洗脸台周围。", "遙控器需要電池。看看洗臉台周圍。"),
      ("洗面台の左に電池がある。取っておこう。", "A battery lies to the left\nof the washbasin. Take it.", "세면대 왼쪽에 건전지가 있어요. 챙겨 두세요.", "洗脸台左边有一节电池，拿上吧。", "洗臉台左邊有一顆電池，拿起來吧。")),
    P(HOTEL_NIGHT, "c2030",
      ("テレビ台の左の引き出しに\nロックがかかっている。", "The drawer at the left of\nthe TV board is locked.", "TV 받침대 왼쪽 서랍이 잠겨 있어요.", "电视柜左边的抽屉上了锁。", "電視櫃左邊的抽屜上了鎖。"),
      ("右の壁のゲーム機のボタンに記号がある。\n引き出しのボタンを左から△□×△に合わせよう。", "The buttons of the game machine on the right\nwall show the symbols. Set the drawer's\nbuttons to △ □ × △ from the left.", "오른쪽 벽 게임기 버튼에 기호가 있어요.\n서랍 버튼을 왼쪽부터 △□×△로 맞추세요.", "右边墙上游戏机的按钮上有符号，\n把抽屉的按钮从左起设成△□×△。", "右邊牆上遊戲機的按鈕上有符號，\n把抽屜的按鈕從左起設成△□×△。")),
    O([HOTEL_NIGHT, "g1035"],
      ("テレビ台の引き出しから電池を取ろう。", "Take the battery from the\ndrawer of the TV board.", "TV 받침대 서랍에서 건전지를 꺼내세요.", "从电视柜的抽屉里取出电池。", "從電視櫃的抽屜裡取出電池。")),
    P(HOTEL_NIGHT, "c2129",
      ("リモコンには電池が入っていない。", "The remote control has no batteries in it.", "리모컨에 건전지가 들어 있지 않아요.", "遥控器里没有电池。", "遙控器裡沒有電池。"),
      ("アイテム画面でリモコンをタップして裏返し、\nふたを開けて電池を2つ入れよう。", "Open the remote in the item view:\ntap it to turn it over and open its\ncover# then put both batteries in.", "아이템 화면에서 리모컨을 탭해 뒤집고\n덮개를 연 다음 건전지 2개를 넣으세요.", "在道具画面点击遥控器把它翻过来，\n打开盖子，装入两节电池。", "在道具畫面點擊遙控器把它翻過來，\n打開蓋子，裝入兩顆電池。")),
    P(HOTEL_NIGHT, "u1034",
      ("リモコンのボタンには押す順番がある。\nどこかにメモがあるはず。", "The remote's keys must be pressed in\nan order. A note somewhere tells it.", "리모컨 버튼에는 누르는 순서가\n있어요. 어딘가에 메모가 있을 거예요.", "遥控器的按钮要按顺序按，某处应该有一张便条。", "遙控器的按鈕要按順序按，某處應該有一張便條。"),
      ("洗面台の電池のそばのメモには「3 8 1 6 4」。\nリモコンのボタンをその順に押そう。", "The note by the battery at the\nwashbasin reads 3 8 1 6 4. Press\nthe remote's keys in that order.", "세면대 건전지 옆 메모에는 3 8 1 6 4.\n리모컨 버튼을 그 순서로 누르세요.", "洗脸台电池旁的便条写着3 8 1 6 4，\n按这个顺序按遥控器的按钮。", "洗臉台電池旁的便條寫著3 8 1 6 4，\n按這個順序按遙控器的按鈕。")),
    P(HOTEL_NIGHT, "c2011",
      ("テレビにゲームが映っている。\n画面をタップしよう。", "The television is showing\na game. Tap its screen.", "텔레비전에 게임이 나오고\n있어요. 화면을 탭하세요.", "电视上在放游戏，点击屏幕吧。", "電視上在播遊戲，點擊螢幕吧。"),
      ("ボールから女の人まで線を描き、\nボールをタップして転がそう。\n4ステージクリアしよう。", "Draw a line from the ball down to\nthe woman# then tap the ball to\nlet it roll. Clear four stages.", "공에서 여자 쪽으로 선을 그린 뒤 공을\n탭해 굴리세요. 4스테이지를 클리어하세요.", "从小球到女人画一条线，\n再点击小球让它滚下去。通过四关吧。", "從小球到女人畫一條線，\n再點擊小球讓它滾下去。通過四關吧。")),
    P(HOTEL_NIGHT, "g1037",
      ("ベッドわきの引き出しを調べよう。", "Look inside the bedside drawers.", "침대 옆 서랍을 살펴보세요.", "看看床边的抽屉里面。", "看看床邊的抽屜裡面。"),
      ("ベッドの右の引き出しに空のコップがある。\n取ろう。", "An empty cup lies in the right\nbedside drawer. Take it.", "침대 오른쪽 서랍에 빈\n컵이 있어요. 가져가세요.", "床右边的抽屉里有一个空杯子，拿走吧。", "床右邊的抽屜裡有一個空杯子，拿走吧。")),
    P(HOTEL_NIGHT, "c2032",
      ("左の壁のドアの向こうの男性の\nスーツケースは3けたのロック。", "Behind the door on the left wall a man\nhas a suitcase with a three-digit lock.", "왼쪽 벽 문 너머 남자의 여행\n가방은 세 자리 자물쇠예요.", "左边墙上那扇门后面男人的行李箱是三位数密码锁。", "左邊牆上那扇門後面男人的行李箱是三位數密碼鎖。"),
      ("暖炉のそばのパグを見ていると数字が\n1つずつ現れる：4、1、7。\nスーツケースを417に合わせよう。", "Watch the pug by the fireplace:\nthe digits 4# 1 and 7 appear one by one.\nSet the suitcase to 4 1 7.", "벽난로 옆 퍼그를 보면 숫자가 하나씩 나타나요:\n4# 1# 7. 여행 가방을 417로 맞추세요.", "看着壁炉旁的巴哥犬，\n数字会一个个出现：4、1、7。把行李箱设成417。", "看著壁爐旁的巴哥犬，\n數字會一個個出現：4、1、7。把行李箱設成417。")),
    O([HOTEL_NIGHT, "g1040"],
      ("男性のスーツケースからコルク抜きを取ろう。", "Take the corkscrew from the man's suitcase.", "남자의 여행 가방에서 코르크 따개를 꺼내세요.", "从男人的行李箱里拿出开瓶器。", "從男人的行李箱裡拿出開瓶器。")),
    P(HOTEL_NIGHT, "u1040",
      ("バスタブの蛇口にコルクがつまっている。", "The faucet of the bath tub\nis stopped with a cork.", "욕조 수도꼭지가 코르크로 막혀 있어요.", "浴缸的水龙头被软木塞堵住了。", "浴缸的水龍頭被軟木塞堵住了。"),
      ("蛇口のコルクにコルク抜きを使おう。", "Use the corkscrew on the cork of the faucet.", "수도꼭지의 코르크에 코르크 따개를 사용하세요.", "对水龙头上的软木塞使用开瓶器。", "對水龍頭上的軟木塞使用開瓶器。")),
    O([HOTEL_NIGHT, "g1038"],
      ("バスタブに水がたまった。\n空のコップを使って水をくもう。", "The bath tub is full. Use the empty\ncup on it to fill the cup with water.", "욕조에 물이 찼어요. 빈\n컵을 사용해 물을 담으세요.", "浴缸里放满了水，对它使用空杯子装水吧。", "浴缸裡放滿了水，對它使用空杯子裝水吧。")),
    P(HOTEL_NIGHT, "u1038",
      ("暖炉で火が燃えている。", "A fire is burning in the fireplace.", "벽난로에 불이 타고 있어요.", "壁炉里火正烧着。", "壁爐裡火正燒著。"),
      ("暖炉の火に水の入ったコップを使おう。", "Use the cup of water on\nthe fire in the fireplace.", "벽난로 불에 물이 든 컵을 사용하세요.", "把装水的杯子用在壁炉的火上。", "把裝水的杯子用在壁爐的火上。")),
    O([HOTEL_NIGHT, "g1042"],
      ("火が消えた。暖炉の中の網を取ろう。", "The fire is out. Take the\nnet lying in the fireplace.", "불이 꺼졌어요. 벽난로 안의 그물을 가져가세요.", "火灭了，拿走壁炉里的网。", "火滅了，拿走壁爐裡的網。")),
    O([HOTEL_NIGHT, "g1043"],
      ("水槽にスマートフォンが沈んでいる。\n網を使ってすくおう。", "A phone lies in the aquarium. Use\nthe net on it to fish the phone out.", "수조에 스마트폰이 가라앉아\n있어요. 그물을 사용해 건지세요.", "鱼缸里沉着一部手机，用网把它捞出来。", "魚缸裡沉著一支手機，用網把它撈出來。")),
    P(HOTEL_NIGHT, "c2111",
      ("スマートフォンはパターンでロックされている。", "The phone is locked with a pattern.", "스마트폰이 패턴으로 잠겨 있어요.", "手机被图案锁锁住了。", "手機被圖案鎖鎖住了。"),
      ("ゲームの後にテレビに映るパターンを\n一筆でなぞろう。左下、左中、左上、中央、\n右下、右中、右上、上中、下中の順。", "Trace in one stroke the pattern the\ntelevision shows after its game:\nbottom left# middle left# top left#\ncentre# bottom right# middle right#\ntop right# top middle# bottom middle.", "게임 뒤 텔레비전에 나오는 패턴을 한 번에\n그리세요. 왼쪽 아래# 왼쪽 가운데# 왼쪽 위#\n가운데# 오른쪽 아래# 오른쪽 가운데# 오른쪽\n위# 위 가운데# 아래 가운데 순서예요.", "一笔画出游戏后电视上显示的图案：\n左下、左中、左上、中央、\n右下、右中、右上、上中、下中。", "一筆畫出遊戲後電視上顯示的圖案：\n左下、左中、左上、中央、\n右下、右中、右上、上中、下中。")),
    O([HOTEL_NIGHT, "c2110"],
      ("ロックが解けた。\nスマートフォンのカギを上にスライドしよう。", "The phone is unlocked. Slide its key upwards.", "잠금이 풀렸어요. 스마트폰의\n열쇠를 위로 밀어 올리세요.", "锁解开了，把手机上的钥匙向上滑动。", "鎖解開了，把手機上的鑰匙向上滑動。")),
    P(HOTEL_NIGHT, "c2084",
      ("ベッドの左の引き出しの時計は\n4けたの数字で開く。", "The clock in the left bedside\ndrawer takes four digits.", "침대 왼쪽 서랍의 시계는 숫자 4개로 열려요.", "床左边抽屉里的时钟要输入四位数字。", "床左邊抽屜裡的時鐘要輸入四位數字。"),
      ("ベッドのランプのひもを下に引くと\n青い光に23:58が浮かぶ。\n時計を2358に合わせよう。", "Pull the cord of the bedside lamp\ndown: its blue light shows 23:58.\nSet the drawer clock to 2 3 5 8.", "침대 램프 끈을 아래로 당기면 파란 빛에\n23:58이 나타나요. 시계를 2358로 맞추세요.", "往下拉床头灯的绳子，蓝光里会出现23:58。\n把时钟设成2358。", "往下拉床頭燈的繩子，藍光裡會出現23:58。\n把時鐘設成2358。")),
]
